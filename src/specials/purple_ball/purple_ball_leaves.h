#pragma once

#include "ai/tree/leaves.h"
#include "base/geometry.h"

namespace fern {

class BehaviorConfigNode;
class PurpleBallArticle;
class PurpleBallGroupFunction;
class PurpleBallScoreFunction;

// A tap on a score ball: whether it flies first is its row's.
class PurpleBallActionScoreClick final : public ActionBase {
  void OnEnter() override;
};

// A tap on a plot ball, which always flies.
class PupleBallActionGroupClick final : public ActionBase {
  void OnEnter() override;
};

// Gives the reward where the ball is, or says that there is no room.
class PurpleBallActionScoreDrop final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  PurpleBallArticle* purpleBallArticle = nullptr;
  Ptr<PurpleBallScoreFunction> function;
};

// A flight to a plot, a fixed step a frame. It gives what it gives as it sets off, and succeeds at once when there is
// no plot to fly to.
class PurpleBallFlyBase : public ActionBase {
 protected:
  void OnEnter() override;
  ResultType DoAction() override;

  // Where to, and whether the camera goes there too.
  virtual bool FindDestination(Vec3& destination, bool& focus) = 0;
  virtual void Drop() = 0;
  void LoadEffect(int id);

  PurpleBallArticle* purpleBallArticle = nullptr;
  Vec3 moveDir{0};
  float speed = 12;
  bool flyDestination = false;
  Vec3 flyPosition{0};
  int needIceScore = 0;
};

// To the plot that ice score opens next.
class PurpleBallActionScoreFly final : public PurpleBallFlyBase {
  void OnEnter() override;
  bool FindDestination(Vec3& destination, bool& focus) override;
  void Drop() override;

  Ptr<PurpleBallScoreFunction> function;
};

// To the plot that a pet stick opens next, which it opens.
class PurpleBallActionGroupFly final : public PurpleBallFlyBase {
  void OnEnter() override;
  bool FindDestination(Vec3& destination, bool& focus) override;
  void Drop() override;

  Ptr<PurpleBallGroupFunction> function;
};

void RegisterPurpleBallLeaves(BehaviorConfigNode& registry);

}  // namespace fern
