#pragma once

#include "base/object.h"

namespace fern {

class AIBuildShowArrowDecider;
class AICropsSequenceClick;
class AIDecider;
class AILopDecider;
class AIOrderPrompt;
class AIPetAnimation;
class UIChainViewController;

// The deciders of one open map, made when it is entered and ticked with it.
class AIDeciderManager : public Object {
 public:
  explicit AIDeciderManager(bool isHomeLand);
  ~AIDeciderManager() override;

  void Update(float dt);
  void Destroy();

 private:
  static constexpr int kCountEvery = 60;  // frames

  Ptr<AIDecider> oldDecider;
  Ptr<AICropsSequenceClick> aiCropsSequenceClick;
  Ptr<AIBuildShowArrowDecider> aiBuildShowArrowDecider;
  Ptr<AILopDecider> aiLopDecider;
  Ptr<UIChainViewController> chainViewController;
  Ptr<AIPetAnimation> aiPetAnimation;
  Ptr<AIOrderPrompt> aiOrderPrompt;
  int frameCount = kCountEvery;
};

}  // namespace fern
