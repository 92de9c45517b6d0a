#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace fern {

// Some state names: those that a sprite holds, or those that block a handle. Either is a handful.
using HandleData = std::vector<std::string>;

// The rules of one condition table. A row is a handle, a column a state, and a 0 forbids the one in the other.
class ReferencesHandleDataGroup {
 public:
  explicit ReferencesHandleDataGroup(std::string_view tableName);

  bool Allows(std::string_view handleName, std::span<const std::string> heldStates) const;

 private:
  OrderedMap<std::string, HandleData> standardDataDic;  // the blocking states of each handle
};

}  // namespace fern
