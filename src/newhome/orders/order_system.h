#pragma once

#include <string_view>

#include "base/object.h"

namespace fern {

class NVSNode;

// The orders that customers bring to the new homeland.
class OrderSystem : public Object {
 public:
  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot);
  void LoadArchive();
  // Starts the customers and their orders once the new homeland has loaded.
  void InitSystem();
  int CookedCount() const;
  int GetFoodForBI(int foodId) const;
};

}  // namespace fern
