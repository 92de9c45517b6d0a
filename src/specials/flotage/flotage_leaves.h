#pragma once

#include <vector>

#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class FlotageArticle;
class FlotageClickFunction;
class FlotageMoveFunction;
struct DropEntityData;

// The flotage shrinks for half a second before it gives.
class FlotageActionReady final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  double dropTime = 0;
};

// Drifts it one frame along its path; succeeds at the end.
class FlotageActionMove final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<FlotageMoveFunction> function;
};

// A tap: a drop, or the offer of an advert.
class FlotageActionClick final : public ActionBase {
  void OnEnter() override;
};

// Plays its effect, and gives its drop.
class FlotageActionDrop final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  FlotageArticle* flotageArticle = nullptr;
  Ptr<FlotageClickFunction> function;
};

// Shows the rewards that an advert would give, and plays the advert for the one chosen.
class FlotageActionPlayAds final : public ActionBase {
  void OnEnter() override;

  void ShowRewards(std::vector<DropEntityData> rewards);
  void ConfirmPlayAd(int adId, int index);
  void OnAdPlayed(int adId, bool watched, int index);

  Ref<FlotageArticle> flotageArticle;
  int adSeed = 0;
};

void RegisterFlotageLeaves(BehaviorConfigNode& registry);

}  // namespace fern
