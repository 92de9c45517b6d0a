#pragma once

#include "ai/characters/work_function_base.h"

namespace fern {

// A tired creature's night in a rest home: it walks to the home, vanishes into it while the home counts the hours, and
// comes out with its stamina full.
class CSSleepFunction : public IAIFunction, public IAIFunctionCSSleep, public CSArticleWork {
 public:
  FunctionResultType Sleep() override { return result; }
  void Clear() override;
  bool TryGetHome(int& normalArticleID) override;
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override;
  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int id) override;
  void UnBindCA(int id) override;
  bool MoveTarget(MoveTargetData& data) override;
  void TaskProgress(int normalArticleID, int characterSpriteID, const ProgressArgs& progressArgs,
                    FunctionResultType res) override;

  bool IsSleeping() const { return isSleeping; }
  int TargetID() const { return targetID; }

 private:
  bool isSleeping = false;
  int tempGetHome = -1;
};

// A creature sent indoors while the map is crowded, which waits there, hidden, until the decider lets it out.
class CSStayHomeFunction : public IAIFunction, public IAIFunctionCSStayHome, public CSArticleWork {
 public:
  // Doing while it must stay; Done once it has let itself out; Interrupted when its house has gone.
  FunctionResultType Stay() override;
  void OnDecided(bool isOut) { shouldOut = isOut; }
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override;
  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int id) override;
  void UnBindCA(int id) override;
  bool MoveTarget(MoveTargetData& data) override;

 private:
  bool isAtHouse = false;
  bool shouldOut = false;
};

}  // namespace fern
