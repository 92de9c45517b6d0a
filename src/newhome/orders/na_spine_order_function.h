#pragma once

#include "ai/functions/ai_function.h"
#include "ai/tree/leaves.h"
#include "core/bus/subscriptions.h"
#include "newhome/orders/order_types.h"

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;
class NormalArticle;

// Ties a customer on the map to the order service: it announces a customer who has just come, shows its order's state
// in the mark above it, cheers when the order is served, and turns a tap on the mark into a request for its order. A
// served dish dragged onto a customer is taken, and pays just as a tap on the dish does.
class NASpineOrderFunction : public IAIFunction, public IAIArticleNeedEat {
 public:
  void Init(ISprite& sprite) override;
  void OnDead() override { subscriptions.Clear(); }
  void OnReleaseLevel() override { subscriptions.Clear(); }

  void OrderStateEvent(int instanceId, int orderId, OrderState orderState);
  // The tap on the mark.
  void HudCallback();

  EatResult TryEat(int senderID) override;
  EatResult CheckEatResult(int senderID) override;

 private:
  NormalArticle* _normalArticle = nullptr;
  Subscriptions subscriptions;
};

// A tap on a customer: asks for its order, or for the activity's order view for a mining-order customer.
class NAActionSpineOrder final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* _normalArticle = nullptr;
  Ptr<NASpineOrderFunction> _function;
};

void RegisterOrderFunctions(ConfigAIFunction& registry);
void RegisterOrderLeaves(BehaviorConfigNode& registry);

}  // namespace fern
