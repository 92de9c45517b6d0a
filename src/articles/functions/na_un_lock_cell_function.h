#pragma once

#include "ai/functions/ai_function.h"
#include "ai/functions/ai_function_roles.h"
#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class NormalArticle;

// Heals the ground in a cross round an article when it is used: it shows the cross and tells the map, which does the
// healing. It also says which cells lie on its cross, so that it can follow another's cure.
class NAUnLockCellFunction : public IAIFunction, public IAIFunctionNAUnLockCell {
 public:
  void Init(ISprite& sprite) override;
  void UnLock() override;
  bool NeedFollowCure(Cell cell) override;

 private:
  // The length of each arm of the cross.
  int ArmLength() const;

  NormalArticle* owner = nullptr;
};

// Waits, on the real clock, the delay that the article's row gives between the tap and the cure.
class NAActionUnLockCellDelay final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* _normalArticle = nullptr;
  Ptr<NAUnLockCellFunction> function;
  double _delayTime = 0;
};

// Fires the cross.
class NAActionUnLockCell final : public ActionBase {
  ResultType DoAction() override;
};

void RegisterUnLockCellLeaves(BehaviorConfigNode& registry);

}  // namespace fern
