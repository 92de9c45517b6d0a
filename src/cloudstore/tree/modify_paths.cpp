#include "cloudstore/tree/modify_paths.h"

#include <utility>

namespace fern {

void ModifyPaths::MergePath(std::string_view path) {
  for (size_t dot = path.find('.'); dot != path.npos; dot = path.find('.', dot + 1)) {
    const auto ancestor = turns.find(path.substr(0, dot));
    if (ancestor == turns.end()) continue;
    ancestor->second = nextTurn++;
    return;
  }
  // The slash is the character after the dot, so this range is exactly the paths below this one.
  const std::string key(path);
  turns.erase(turns.lower_bound(key + '.'), turns.lower_bound(key + '/'));
  turns[key] = nextTurn++;
}

std::vector<std::string> ModifyPaths::Take() {
  std::map<uint64_t, std::string> inOrder;
  for (const auto& [path, turn] : std::exchange(turns, {})) inOrder.emplace(turn, path);
  std::vector<std::string> paths;
  for (auto& [turn, path] : inOrder) paths.push_back(std::move(path));
  return paths;
}

}  // namespace fern
