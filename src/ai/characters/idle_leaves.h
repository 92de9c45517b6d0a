#pragma once

#include <cstdint>
#include <string>

#include "ai/functions/ai_function.h"
#include "ai/tree/leaves.h"

// The leaves of a creature's idle spell, and of its choice of what to do next.
namespace fern {

class CharacterSprite;
class CSIdleFunction;
class IAIInstance;

// Stands for the drawn standing time.
class CSActionIdle final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<CSIdleFunction> function;
};

// Counts the rest down; fails once it is over.
class CSActionIdleControlTime final : public ActionBase {
  ResultType DoAction() override;

  // The owner as a creature, looked up on the first tick: a tree keeps its owner for life.
  CharacterSprite* _characterSprite = nullptr;
  bool looked = false;
};

// Turns from standing to strolling and back.
class CSActionIdleDecision final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<CSIdleFunction> function;
};

// At the start of an idle spell: rests out a cool-down, takes up work, or begins a rest. Fails when it chose work, so
// that the tree leaves the idle branch.
class CSActionIdleFunctionDecision final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  float GetForceTime() const;
  bool Decision(CharacterSprite& creature);
  void OnDecided(bool hasMission, int targetId, int64_t targetFunction);
  void IdleBegin();

  IAIInstance* _iAiInstance = nullptr;
  CharacterSprite* creature = nullptr;
  bool decisionResoult = false;
  float idle = 0;
};

// Picks a stroll point and lasts for the strolling time; the walk is the move leaf after it.
class CSActionIdleStroll final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  CharacterSprite* _characterSprite = nullptr;
  Ptr<CSIdleFunction> function;
  Ptr<IAIFunction> moveFunction;
  std::string _tips;
};

// Outside the idle spell: a tired creature looks for a bed, a fresh one takes the job that the player asked for.
class CSActionDecision final : public ActionBase {
  ResultType DoAction() override;

  void OnDecided(bool hasMission, int targetId, int64_t targetFunction);
  void OnGetHouse(bool hasHome, int homeId);
  void SetIdle();

  CharacterSprite* _characterSprite = nullptr;
  bool looked = false;
};

}  // namespace fern
