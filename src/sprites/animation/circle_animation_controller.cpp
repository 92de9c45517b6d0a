/*
 * Queues one-shot clips on the skeleton and mirrors them in a deque, falling back to the default
 * clip when it empties. The default never enters the deque.
 */
#include "sprites/animation/circle_animation_controller.h"

#include "sprites/graphics/skeletal/spine_strategy.h"

namespace fern {

CircleAnimationController::CircleAnimationController(const Ptr<SpineStrategy>& strategy)
    : AnimationController(strategy) {
  CheckAnimation();
}

void CircleAnimationController::CheckAnimation() {
  if (animations.empty()) AnimationController::SetAnimation(DefaultAnimation);
}

void CircleAnimationController::SetAnimation(ECharacterAnimations type) {
  const std::string_view name = CheckedName(type);
  if (spine) spine->AddAnimation(name, false);
  animations.push_back(type);
}

void CircleAnimationController::OnAnimationInfo(AnimationStage stage, std::string_view name) {
  AnimationController::OnAnimationInfo(stage, name);
  if (stage == AnimationStage::End || stage == AnimationStage::Complete) {
    // Only the front clip's own report removes it: when a queued attack replaces idle, idle's End
    // leaves attack in place.
    if (!animations.empty() && AnimationHelper::CompareAnimation(animations.front(), name)) {
      animations.pop_front();
      CheckAnimation();
    }
  } else if (stage == AnimationStage::Start) {
    // The current clip changes when the skeleton starts it, not when it is queued.
    currentAnimation = AnimationHelper::GetAnimationWithString(name);
  }
}

void CircleAnimationController::Destory() {
  animations.clear();
  AnimationController::Destory();
}

}  // namespace fern
