/*
 * Gives AnimationController methods that do nothing and durations of 0; a program can link only
 * one definition of each.
 */
#include "sprites/animation/animation_controller.h"

namespace fern {

void AnimationController::SetAnimation(ECharacterAnimations) {}

float AnimationController::GetAnimationDuration(ECharacterAnimations) const { return 0; }

void AnimationController::Destory() {}

void AnimationController::OnAnimationInfo(AnimationStage, std::string_view) {}

void AnimationController::SetPause(bool) {}

}  // namespace fern
