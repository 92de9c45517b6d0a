#pragma once

#include <string>

#include "ai/tree/leaves.h"

namespace fern {

class AltarResetFunction;
class AltarUpgradeFunction;
class BehaviorConfigNode;
class ConfigAIFunction;
class NormalArticle;

// Whether a hero rests on the altar.
class AltarConditionReset final : public ConditionBase {
  void OnEnter() override;
  ResultType Condition() override;

  NormalArticle* _normalArticle = nullptr;
};

// Whether a hero has come for the upgrade that is due.
class AltarConditionUpgrade final : public ConditionBase {
  void OnEnter() override;
  ResultType Condition() override;

  NormalArticle* _normalArticle = nullptr;
};

// Counts the upgrade down under its effect, until the altar turns into the next.
class AltarActionUpgrade final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;
  void OnExit() override;

  NormalArticle* _normalArticle = nullptr;
  Ptr<AltarUpgradeFunction> _function;
  std::string _heroLvupLocation;
  std::string _heroLvUpEffect;
};

// Shows the advert that the hero panel asked for; a watched one takes time off the upgrade.
class AltarActionPlayAds final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override { return ResultType::Success; }

  NormalArticle* _normalArticle = nullptr;
  Ptr<AltarUpgradeFunction> _function;
};

// A hero rests on its altar: one tick of the rest each time, for as long as the rest runs.
class AltarActionHeroReset final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<AltarResetFunction> _function;
};

void RegisterAltarFunctions(ConfigAIFunction& registry);
void RegisterAltarLeaves(BehaviorConfigNode& registry);

}  // namespace fern
