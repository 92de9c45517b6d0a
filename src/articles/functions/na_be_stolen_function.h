#pragma once

#include <vector>

#include "ai/functions/ai_function_roles.h"
#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class NormalArticle;

// An article that monsters may carry off: it keeps its thieves, and the outcome of the latest theft for its tree.
class NABeStolenFunction final : public IAIFunction, public IAIFunctionNABeStolen {
 public:
  // One monster on its way to the article, or at work on it.
  struct Thief {
    explicit Thief(int id) : ID(id) {}
    int ID;
    bool IsStealing = false;
  };

  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override { Interrupt(); }

  // Whether a monster may choose it now: nobody else is after it.
  bool CanBeStolen() const;
  bool IsBinderNotLimit(bool) override;
  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int id) override;
  void UnBindCA(int id) override;
  void TaskProgress(int normalArticleID, int characterSpriteID, const ProgressArgs& progressArgs,
                    FunctionResultType res) override;
  FunctionResultType BeStolen() override { return result; }

 private:
  // The tree's leaf reads the outcome.
  void SetResult(FunctionResultType outcome);

  NormalArticle* owner = nullptr;
  std::vector<Thief> thieves;
  FunctionResultType result = FunctionResultType::Doing;
};

// Runs while a theft of the article goes on, succeeds once it is carried off, and fails when the theft was broken off.
class NAActionBeStolen final : public ActionBase {
  bool Quiet() const override { return true; }
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* _normalArticle = nullptr;
};

void RegisterBeStolenLeaves(BehaviorConfigNode& registry);

}  // namespace fern
