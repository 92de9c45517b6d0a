#pragma once

#include "ai/tree/leaves.h"

// The leaves of a hero's tree: its decisions, its way to the altar, its rest or upgrade there, and its buff recovery.
namespace fern {

class BehaviorConfigNode;
class CharacterSprite;
class ConfigAIFunction;
class CSHeroBuffRecoverFunction;
class CSHeroResetFunction;
class CSHeroUpgradeFunction;
class IAIInstance;

// Sends a hero that has an upgrade due, or no stamina or health left, to its altar; a fit one takes the player's
// double-click mission. A hero never builds.
class CSHeroActionDecision final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;
  void OnDecided(bool hasMission, int targetId, int64_t targetFunction);
  void GoToRest(int64_t functionType);
  void SetIdle();

  CharacterSprite* _characterSprite = nullptr;
};

// About one idle visit in four asks for work that the hero may start by itself; fails when it started some.
class CSHeroActionIdleFunctionDecision final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;
  void OnDecided(bool hasMission, int targetId, int64_t targetFunction);

  IAIInstance* _iAiInstance = nullptr;
  CharacterSprite* _characterSprite = nullptr;
  bool decisionResoult = false;
};

// The hero has reached its altar.
class CSHeroActionArriveAltar final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override { return ResultType::Fail; }

  CharacterSprite* _characterSprite = nullptr;
};

// Stands on the altar while it is reset.
class CSHeroActionResetInAltar final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<CSHeroResetFunction> function;
};

// Stands on the altar while it is upgraded.
class CSHeroActionUpgrade final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<CSHeroUpgradeFunction> _function;
};

// Refills the buff's uses once their time is over.
class CSHeroActionRecoverBuff final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<CSHeroBuffRecoverFunction> _function;
};

void RegisterHeroAIFunctions(ConfigAIFunction& registry);
void RegisterHeroLeaves(BehaviorConfigNode& registry);

}  // namespace fern
