#pragma once

#include "ai/tree/leaves.h"
#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class BehaviorConfigNode;
class CharacterSprite;
class IAIInstance;
class MonsterDecisionFunction;
class MonsterPolluteFunction;

// Lets the branch behind it run at most once a second, and never while the monster fights. A monster told nothing yet
// idles.
class MActionDecision final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  IAIInstance* _iAiInstance = nullptr;
  Ptr<MonsterDecisionFunction> function;
};

// Now and then, while idling, asks the decider for someone to fight; fails once a fight is decided, so that the tree
// leaves the idle branch.
class MActionIdleFunctionDecision final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;
  void OnMission(bool hasMission, int targetId, int64_t targetFunction);

  IAIInstance* _iAiInstance = nullptr;
  bool decisionResoult = false;
};

// Whether the monster may start a new theft or pollution: not while one runs, nor before its rest is over.
class MConditionActiveCD final : public ConditionBase {
  void OnEnter() override;
  ResultType Condition() override;

  CharacterSprite* _characterSprite = nullptr;
};

// Asks the decider for a healthy cell near the monster to foul, and sets out for it.
class MActionPolluteDecision final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;
  void OnMission(bool hasMission, Cell cell);

  CharacterSprite* _characterSprite = nullptr;
  ResultType resultType = ResultType::Fail;
};

// Stands on the cell until it is fouled; fails when the cell stopped being healthy.
class MActionPollute final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<MonsterPolluteFunction> function;
};

void RegisterMonsterLeaves(BehaviorConfigNode& registry);

}  // namespace fern
