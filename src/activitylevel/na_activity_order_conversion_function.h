#pragma once

#include <set>

#include "ai/functions/ai_function.h"
#include "ai/tree/leaves.h"
#include "core/bus/subscriptions.h"

namespace fern {

class ActivityOrderSpine;
class BehaviorConfigNode;
class ConfigAIFunction;
class NormalArticle;

// How the exchange-order window was asked for.
enum class ActivityOrderOpenType { Click_Spine = 0, AddSprite = 1 };

// An exchange-order character on the map: the mark over it lists what its order asks against what the map holds, the
// asked articles wear a prompt, and the window opens when it is tapped, or by itself when an article that completes
// its order comes onto the map. It stays silent in an activity that gives it no orders.
class NAActivityOrderConversionFunction : public IAIFunction, public IAIFunctionUpdate {
 public:
  NAActivityOrderConversionFunction();
  ~NAActivityOrderConversionFunction() override;

  void Init(ISprite& sprite) override;
  void Interrupt() override {}
  void OnDead() override { subscriptions.Clear(); }
  void OnReleaseLevel() override { subscriptions.Clear(); }
  void OnUpdate(float dt) override;

  const Ptr<ActivityOrderSpine>& GetActivityOrderSpine() const { return _activityOrderSpine; }
  void NotifyHud();
  void Refresh();
  static void OpenWindow(ActivityOrderOpenType openType, int tableId);

 private:
  void OrderNeedArticleHud(int tableId);
  void HudOnClick(int tableId);
  bool Asks(int tableId);
  void OrderEnableRefresh(int tableId);
  void OrderEnableConversion(int tableId);
  void OnSpriteAdded(int spriteId, int tableId);
  void SpriteRemoveFromSpriteProxy(int spriteId, int tableId, bool isExitLevel);
  void ChangeOrder(int spriteId, int tableId);
  void OnPlotUnlock(int levelId, int groupId);

  NormalArticle* _normalArticle = nullptr;
  Ptr<ActivityOrderSpine> _activityOrderSpine;
  bool _start = false;
  bool _showHud = false;
  std::set<int> _orderNeedHudHash;
  Subscriptions subscriptions;
};

// A tap on an exchange-order character opens its window.
class NAActionActivityOrderConversionClick final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* _normalArticle = nullptr;
  Ptr<NAActivityOrderConversionFunction> function;
};

void RegisterActivityOrderFunctions(ConfigAIFunction& registry);
void RegisterActivityOrderLeaves(BehaviorConfigNode& registry);

}  // namespace fern
