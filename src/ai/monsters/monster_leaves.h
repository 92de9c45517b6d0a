#pragma once

#include <string>
#include <vector>

#include "ai/tree/leaves.h"
#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class BehaviorConfigNode;
class CharacterSprite;
class IAIInstance;
class MonsterDecisionFunction;
class MonsterMergeFunction;
class MonsterPolluteFunction;
class MonsterPreBeMergeFunction;
class MonsterStealIdleFunction;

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

// Asks the decider for an article to steal, and sets out for it.
class MActionStealDecision final : public ActionBase {
  ResultType DoAction() override;
  void OnMission(bool hasMission, int articleId);

  CharacterSprite* _characterSprite = nullptr;
  ResultType resultType = ResultType::Fail;
};

// Works at the article until it is carried off; fails when the theft was broken off.
class MActionSteal final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
};

// Chooses the next stand or stroll with the loot, and whether the loot is due to go.
class MActionStealIdleDecision final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<MonsterStealIdleFunction> function;
};

// Stands with the loot while the stand lasts.
class MActionStealIdle final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<MonsterStealIdleFunction> function;
};

// Picks a point to stroll to with the loot, and now and then says something; fails once the stroll is over.
class MActionStealIdleStroll final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<MonsterStealIdleFunction> function;
  std::string _tips;
};

// The loot is gone for good, and the monster is free again after its rest.
class MActionStealDestroy final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<MonsterStealIdleFunction> function;
};

// Throws the loot back onto the map at the monster's cell; fails when it carries nothing.
class MActionStealThrow final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<MonsterStealIdleFunction> function;
  Cell _coordinate{0, 0};
};

// Looks, at most once a second, for two others of its kind that may merge, and binds them as its partners.
class MActionMergeDecision final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<MonsterMergeFunction> function;
  ResultType resultType = ResultType::Fail;
  std::vector<int> _enableMergeList;
  static constexpr float _interval = 1;  // seconds between searches
  float _nextTime = 0;                   // real time
};

// The initiator waits a second for its partners and then merges with them; without two partners it gives up.
class MActionMerge final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<MonsterMergeFunction> function;
  float _time = 0;  // real time
};

// A partner flies straight to the monster that chose it, in about a second.
class MActionPreBeMerge final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<MonsterPreBeMergeFunction> function;
  int _targetId = -1;
  float _speed = 0;
};

void RegisterMonsterLeaves(BehaviorConfigNode& registry);

}  // namespace fern
