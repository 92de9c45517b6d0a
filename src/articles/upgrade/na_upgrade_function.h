#pragma once

#include <string>

#include "ai/functions/ai_function.h"
#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;
class NormalArticle;

// An article that can be replaced by a better one for a price: it keeps its tree told whether it may level up now,
// offers the upgrade in a widget over itself, and once that is paid for, leaves the better article and the upgrade's
// drop when it ends.
class NAUpgradeFunction : public IAIFunction, public IAIFunctionUpdate {
 public:
  void Init(ISprite& sprite) override;
  void OnUpdate(float dt) override;
  void Upgrade();
  void UpgradeCallBack(const std::string& para);

 private:
  NormalArticle* _normalArticle = nullptr;
  bool upgraded = false;  // the drops are owed once, however often the payment answers
};

// Offers the upgrade.
class NAActionUpgrade final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<NAUpgradeFunction> function;
};

void RegisterUpgradeLeaves(BehaviorConfigNode& registry);
void RegisterUpgradeAIFunctions(ConfigAIFunction& registry);

}  // namespace fern
