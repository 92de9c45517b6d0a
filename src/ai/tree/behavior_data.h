#pragma once

#include <string>
#include <string_view>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

class BehaviorTreeData;

// Every tree description, by name.
class BehaviorData : public Object {
 public:
  // Read the packed file, or one description. Both throw ParseError for a damaged one.
  void LoadData(std::string_view bytes);
  void Analysis(std::string_view json);

  // Empty for an unknown name.
  Ptr<BehaviorTreeData> GetBehaviorInfo(std::string_view name) const { return trees.GetOr(name); }

 private:
  OrderedMap<std::string, Ptr<BehaviorTreeData>> trees;
};

}  // namespace fern
