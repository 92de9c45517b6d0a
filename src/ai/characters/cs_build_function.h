#pragma once

#include "ai/characters/work_function_base.h"

namespace fern {

// A creature's work on a building site. The site counts the time and tells the creature when it is done, and the
// creature pays its stamina then.
class CSBuildFunction : public IAIFunction, public IAIFunctionCSBuild, public CSArticleWork {
 public:
  FunctionResultType Build() override { return result; }
  void Init(ISprite& sprite) override;
  // Lets go of the site, which then unbinds the creature.
  void Interrupt() override;
  void OnDead() override;
  bool MoveTarget(MoveTargetData& data) override { return WorkMoveTarget(data); }
  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int id) override;
  void UnBindCA(int id) override;
  void TaskProgress(int normalArticleID, int characterSpriteID, const ProgressArgs& progressArgs,
                    FunctionResultType res) override;

  // Only persons build, and only while they can pay for it.
  bool CanDoBuild() const;
  int TargetID() const { return targetID; }
};

}  // namespace fern
