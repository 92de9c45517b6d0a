#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "core/singleton.h"

namespace fern {

class AsyncSceneObject;

// The names of one template's nodes. The first is the root.
struct PrefabTree {
  // Reads "prefabtree.bytes". Throws ParseError when it is damaged.
  static std::vector<PrefabTree> ParseAll(std::string_view bytes);

  std::string path;
  std::vector<std::string> names;
  std::vector<std::pair<int, int>> links;  // parent and child, as positions among the names
};

// Knows the trees of templates that have not loaded, so that a proxy can have its children at once.
class PrefabTreeManager : public SingletonObject<PrefabTreeManager> {
 public:
  // A later tree replaces an earlier one of its name.
  void LoadTrees(const std::vector<PrefabTree>& loaded);
  // Makes the child proxies of a copy that is still loading, level by level, if its tree is known.
  void BuildAgo(AsyncSceneObject& object) const;

  void ChangeUser() override {}

 private:
  OrderedMap<std::string, PrefabTree> trees;  // by bare name
};

}  // namespace fern
