#pragma once

#include <string>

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
// served dish dragged onto a customer is taken, and pays just as a tap on the dish does. A served customer thanks the
// player and says where the pay is; its next order, when it comes, it asks for in words, so that a dish ordered again
// reads as a new order and not as the old one still waiting, once the dish it was served is gone from the map. What
// stands over the customer keeps clear of that dish, which the player is to tap.
class NASpineOrderFunction : public IAIFunction, public IAIArticleNeedEat {
 public:
  void Init(ISprite& sprite) override;
  void OnDead() override { Release(); }
  void OnReleaseLevel() override { Release(); }

  void OrderStateEvent(int instanceId, int orderId, OrderState orderState);
  // The tap on the mark.
  void HudCallback();

  EatResult TryEat(int senderID) override;
  EatResult CheckEatResult(int senderID) override;

 private:
  void Release();
  void Say(const std::string& text);
  bool WordsStand() const;
  void WatchTheWords();
  void OnWordsTick(int);
  void OnSpriteAdded(int spriteId, int tableId);
  bool DishLies();
  int FindTheDishLying();

  NormalArticle* _normalArticle = nullptr;
  Subscriptions subscriptions;
  // The dish of the order last served here while the map is open, until the next order comes; 0 for none.
  int _servedDish = 0;
  // The dish of the order just served, until it lands on the map: the words over the customer keep clear of it.
  int _dishToLand = 0;
  // The sprite of the dish just served, once it has landed, until it is gone from the map. The dish itself keeps its
  // customer's lasting id, so that the two are found together again after a restart. Sprite ids start at 0, which may
  // well be the dish's after a restart.
  static constexpr int kNoDish = -1;
  int _landedDish = kNoDish;
  // What the customer says once the words over it are gone: the next order, and then that order's mark again.
  std::string _nextWords;
  int _markAgain = 0;
  // After a restart, the dish served before it still lying by the customer: the thanks, which say to tap it, are said
  // once more, as the words over the customer allow.
  bool _lookForTheDish = false;
  bool _thanksAgain = false;
  int _clearLooks = 0;
  int _wordsTimer = -1;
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
