/*
 * Answers without looking at its arguments: no clip loops, each name gives Idle, and no controller
 * is made.
 */
#include "sprites/animation/animation_helper.h"

namespace fern {

bool AnimationHelper::IsLoop(ECharacterAnimations) { return false; }

ECharacterAnimations AnimationHelper::GetAnimationWithString(std::string_view) { return {}; }

Ptr<AnimationController> AnimationHelper::CreateAnimation(const Ptr<SpineStrategy>&, AnimationMode) { return nullptr; }

}  // namespace fern
