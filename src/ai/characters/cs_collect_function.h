#pragma once

#include "ai/characters/work_function_base.h"

namespace fern {

// A creature's gathering at an article. The article times it and hands the creature what it yields, which the creature
// then carries off.
class CSCollectFunction : public IAIFunction, public IAIFunctionCSCollect, public CSArticleWork {
 public:
  // Pays for the gathering once it is done.
  FunctionResultType Collect() override;
  void Init(ISprite& sprite) override;
  // Lets go of the article, and puts down whatever it carries.
  void Interrupt() override;
  void OnDead() override { Interrupt(); }
  bool MoveTarget(MoveTargetData& data) override { return WorkMoveTarget(data); }
  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int id) override;
  void UnBindCA(int id) override;
  void TaskProgress(int normalArticleID, int characterSpriteID, const ProgressArgs& progressArgs,
                    FunctionResultType res) override;

  // Persons and heroes gather, while they can pay for it.
  bool CanDoCollect() const;
  int TargetID() const { return targetID; }

 private:
  std::string CollectSound(int articleId) const;

  bool IsReady = false;
};

}  // namespace fern
