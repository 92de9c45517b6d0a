#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ordered_map.h"

namespace fern {

// Some state names: those that a sprite holds, or those that block a handle. Either is a handful.
using HandleData = std::vector<std::string>;

// A bit for each state that some rule names, so that asking whether a sprite may do something compares no texts.
class StateBits {
 public:
  // Throws Error once there are more states than bits.
  uint64_t Add(std::string_view state);
  // None for a state that no rule names, which blocks nothing.
  uint64_t Of(std::string_view state) const;

 private:
  OrderedMap<std::string, uint64_t> bits;
};

// The rules of one condition table. A row is a handle, a column a state, and a 0 forbids the one in the other.
class ReferencesHandleDataGroup {
 public:
  ReferencesHandleDataGroup(std::string_view tableName, StateBits& states);
  // `heldStates` are the bits of the states that the sprite holds.
  bool Allows(std::string_view handleName, uint64_t heldStates) const;

 private:
  // The blocking states of each handle, in the table's order. Every sprite asks several times a frame, and a walk over
  // these few names is cheaper than hashing the one asked for.
  std::vector<std::pair<std::string, uint64_t>> standardDataDic;
};

}  // namespace fern
