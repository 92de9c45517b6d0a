#pragma once

#include <memory>

#include "ai/tree/leaves.h"
#include "merge/normal_article_table_data.h"

namespace fern {

class AirBalloonArticle;
class AirBalloonMoveStateMachine;
class BehaviorConfigNode;

// Flies the balloon on from the phase that it was in; succeeds once it has left the screen.
class AirBalloonActionMove final : public ActionBase {
 public:
  ~AirBalloonActionMove() override;

 private:
  void OnEnter() override;
  ResultType DoAction() override;
  void OnExit() override;

  std::unique_ptr<AirBalloonMoveStateMachine> airBalloonMoveStateMachine;
};

// A tap on a balloon that sells an article: its price, or the adverts still to watch.
class AirBalloonActionNormalClick final : public ActionBase {
  void OnEnter() override;
  void OnUnlock(bool success);
  void OnPause(bool pause);

  Ref<AirBalloonArticle> airBalloon;
  NormalArticleTableData::CostType unLockTypeCfg = NormalArticleTableData::CostType::None;
  int unLockPriceCfg = -1;
};

// A tap on a balloon that brings an offer pack: the pack's view.
class AirBalloonActionGiftBagClick final : public ActionBase {
  void OnEnter() override;
  void OnBought(bool bought);
  void OnClosed(bool closed);

  Ref<AirBalloonArticle> airBalloon;
  int systemShopId = 0;
};

// The paid balloon opens and drops its article beside the largest group of its kind.
class AirBalloonActionDrop final : public ActionBase {
  enum class DropState { None, PlayEffect, Drop };

  void OnEnter() override;
  ResultType DoAction() override;
  void Drop();

  DropState dropState = DropState::None;
  float waitTime = 0;
  float playEffectTime = 0.3f;
  float dropTime = 0.3f;
};

class AirBalloonConditionNormalType final : public ConditionBase {
  ResultType Condition() override;
};

class AirBalloonConditionReadyDrop final : public ConditionBase {
  ResultType Condition() override;
};

void RegisterAirBalloonLeaves(BehaviorConfigNode& registry);

}  // namespace fern
