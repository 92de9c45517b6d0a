#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fern {

// A queue of changed node paths that names each changed subtree once, by its topmost node. A path that absorbs another
// moves to the end of the queue.
class ModifyPaths {
 public:
  void MergePath(std::string_view path);
  bool Empty() const { return turns.empty(); }
  // Gives the paths in queue order and leaves the queue empty.
  std::vector<std::string> Take();

 private:
  // Sorted, so that the paths below one node lie side by side.
  std::map<std::string, uint64_t, std::less<>> turns;
  uint64_t nextTurn = 0;
};

}  // namespace fern
