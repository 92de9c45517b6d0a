#pragma once

#include <deque>

#include "sprites/animation/animation_controller.h"

namespace fern {

// Plays the clips that it is given once each, in turn, and its default clip whenever there is none.
class CircleAnimationController : public AnimationController {
 public:
  explicit CircleAnimationController(const Ptr<SpineStrategy>& strategy);

  void Update() override {}
  void SetAnimation(ECharacterAnimations type) override;
  void Destory() override;

  ECharacterAnimations DefaultAnimation = ECharacterAnimations::Idle;

 private:
  void OnAnimationInfo(AnimationStage stage, std::string_view name) override;
  void CheckAnimation();

  std::deque<ECharacterAnimations> animations;  // handed to the skeleton and not yet over
};

}  // namespace fern
