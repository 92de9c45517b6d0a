#pragma once

#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class CharacterSprite;
class IAIInstance;
class IAIFunctionNABeAttacked;
class NormalArticle;

// Swings at the target while it is in reach; fails when the fight was broken off.
class CSActionAttack final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
};

// Runs while someone attacks the creature.
class CSActionBeAttack final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  IAIInstance* _iAiInstance = nullptr;
};

// Runs while someone attacks the article.
class NAActionBeAttack final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* _normalArticle = nullptr;
  Ptr<IAIFunctionNABeAttacked> function;
};

// Whether the creature has health left, as its "MonsterHasHP" setting asks.
class CSConditionHP final : public ConditionBase {
  void OnEnter() override;
  ResultType Condition() override;

  CharacterSprite* _characterSprite = nullptr;
  bool _desirtValue = false;
};

// Drops a monster's loot, once each time the branch reaches it.
class MActionDeadDrop final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  bool _callDrop = false;
};

void RegisterCombatLeaves(BehaviorConfigNode& registry);

}  // namespace fern
