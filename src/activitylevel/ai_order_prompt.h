#pragma once

#include <set>

#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

// Marks the articles of the open map that the mining orders ask for, and unmarks the others, each time the orders
// name what they ask. One per map, made and destroyed with the map's deciders.
class AIOrderPrompt : public Object {
 public:
  AIOrderPrompt();
  void Destroy();

 private:
  void OnCheck(std::set<int> ids);

  Subscriptions subscriptions;
};

}  // namespace fern
