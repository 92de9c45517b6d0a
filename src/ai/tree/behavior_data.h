#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

class BehaviorTreeData;

// Every tree description, by name.
class BehaviorData : public Object {
 public:
  // Read the packed file, or one description. Both throw ParseError for a damaged one, and for one that would insert
  // itself, which is then left out.
  void LoadData(std::string_view bytes);
  void Analysis(std::string_view json);

  // Empty for an unknown name.
  Ptr<BehaviorTreeData> GetBehaviorInfo(std::string_view name) const { return trees.GetOr(name); }

 private:
  bool Reaches(const std::string& from, const std::string& wanted, std::vector<std::string>& seen) const;

  OrderedMap<std::string, Ptr<BehaviorTreeData>> trees;
};

}  // namespace fern
