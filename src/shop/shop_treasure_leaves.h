#pragma once

#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class NATreasureDropFunction;

// A tap on the shop's chest: opens the window that sells what it holds.
class NAActionTreasureShopOnClick final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<NATreasureDropFunction> function;
};

void RegisterShopLeaves(BehaviorConfigNode& registry);

}  // namespace fern
