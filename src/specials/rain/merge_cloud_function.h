#pragma once

#include <string>

#include "ai/functions/ai_function.h"
#include "ai/tree/leaves.h"
#include "core/bi_parameters.h"

namespace fern {

class BehaviorConfigNode;
class MergeCloudArticle;
class NormalArticle;
struct AdjustData;

// The one rain of a merge cloud: a moment after it appears it drops its row's drop on an empty cell, or shortens the
// timers of the article that stands there; a few seconds after it appears it goes. The seconds are real ones, so
// that a cloud that was away in the background goes without raining.
class MergeCloudFunction : public IAIFunction {
 public:
  void Init(ISprite& sprite) override;
  FunctionResultType Rain();
  // Shortens the timers that the rain tables name for this article and this cloud.
  void Adjust(NormalArticle& article);
  AdjustData CreateAdjustData(int64_t funcType, int index, int adjustID, int64_t adjustType) const;

  static constexpr float totalTime = 4;
  static constexpr float triggerTime = 0.6f;

 private:
  std::string EffectName() const;

  MergeCloudArticle* owner = nullptr;
  double startTime = -1;
  bool dropDone = false;
  BIParameters biParas;
};

// Runs the cloud's rain while it lives.
class MergeCloudAction final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<MergeCloudFunction> function;
};

void RegisterMergeCloudLeaves(BehaviorConfigNode& registry);

}  // namespace fern
