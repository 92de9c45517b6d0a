#pragma once

#include <cstdint>
#include <tuple>

#include "ai/tree/bt_concrete.h"

namespace fern {

// Spares a function that keeps a tree's parameters current, frame after frame, the search for their names. It
// remembers what the last write was made from; while the tree's parameters are as that write left them and the write
// would be made from the same things again, it would change nothing.
template <class... Inputs>
class ParameterEcho {
 public:
  // Whether writing from these inputs into this tree would change nothing.
  bool Holds(const BTConcrete& tree, const Inputs&... now) const {
    return written == &tree && changes == tree.Parameters().Changes() && inputs == std::tuple(now...);
  }
  // Just after the write.
  void Wrote(const BTConcrete& tree, const Inputs&... now) {
    written = &tree;
    changes = tree.Parameters().Changes();
    inputs = std::tuple(now...);
  }

 private:
  const BTConcrete* written = nullptr;  // with `changes`, which no later tree at that address will have
  uint64_t changes = 0;
  std::tuple<Inputs...> inputs;
};

}  // namespace fern
