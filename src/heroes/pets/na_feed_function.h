#pragma once

#include "ai/functions/ai_function.h"
#include "base/routine.h"

namespace fern {

class NormalArticle;
struct UIAnimationOutput;

// What a pet that can be fed offers: whether it may be fed now, and its food mark.
class IAIFunctionNAFeed : public IAIFunction, public IAIFunctionUpdate, public IAIArticleClickListener {
 public:
  virtual bool CanFeed() const = 0;
  virtual void ShowHud() = 0;
  virtual bool IsShowing() const = 0;
  virtual void ExitShowing() = 0;
};

// A pet's food mark. A tap on the pet while its mark shows feeds it: one portion is eaten, the gift score grows, a
// portion flies from the feed button to the pet, and a moment later the score flies from the pet to the gift button.
class NAFeedFunction : public IAIFunctionNAFeed {
 public:
  enum class FeedStatus { Waitting = 1, ShowingHud = 2 };

  bool CanFeed() const override;
  void ShowHud() override;
  bool IsShowing() const override { return status == FeedStatus::ShowingHud; }
  void ExitShowing() override;
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override;
  void OnReleaseLevel() override;
  void OnUpdate(float dt) override;
  // Only a shown mark has anything to look at each frame: whether the pet may still be fed.
  bool Settled() const override { return status != FeedStatus::ShowingHud; }
  void OnClick() override;

  void OnClickHud() { OnClick(); }
  bool IsInState(FeedStatus value) const { return status == value; }
  void SetStatus(FeedStatus value);

 private:
  void HideHud();
  void FlyAniData(const UIAnimationOutput& output);
  Routine FlyFeedDoneLater(int spriteId, int delayMs);
  void FlyFeedDone(int spriteId);

  NormalArticle* owner = nullptr;
  FeedStatus status = FeedStatus::Waitting;
};

}  // namespace fern
