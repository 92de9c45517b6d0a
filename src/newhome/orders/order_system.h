#pragma once

#include <string_view>

#include "base/object.h"

namespace fern {

class NVSNode;

// The orders that customers bring to the new homeland.
class OrderSystem : public Object {
 public:
  static constexpr int __INVALID_ID__ = -1;
  // Where the customers' orders stand, as the main screen shows it.
  enum class OrderState { WAITING = 0, COOKING = 1, COOKED = 2, COMPLETE = 3 };
  OrderState UIOrderState() const;

  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot);
  void LoadArchive();
  // Starts the customers and their orders once the new homeland has loaded.
  void InitSystem();
  int CookedCount() const;
  int GetFoodForBI(int foodId) const;
};

}  // namespace fern
