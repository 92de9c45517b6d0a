/*
 * Turns clip values into names for the skeleton's strategy, and the strategy's reports back into
 * values for listeners. SetAnimation goes down by way of AnimationHelper; reports come up through
 * Relay to OnAnimationInfo, which a subclass may extend. Without a strategy, SetAnimation still
 * records the current clip.
 */
#include "sprites/animation/animation_controller.h"

#include "base/enums.h"
#include "base/format.h"
#include "core/logger.h"
#include "platform/scene/node.h"
#include "sprites/graphics/skeletal/spine_strategy.h"

namespace fern {

AnimationController::AnimationController(const Ptr<SpineStrategy>& strategy) : spine(strategy) {
  // Relay is a fixed, non-virtual target that Destory can name again to unsubscribe, yet it
  // reaches a subclass's OnAnimationInfo.
  if (spine) spine->AddAnimationInfoListener({this, &AnimationController::Relay});
}

std::string_view AnimationController::CheckedName(ECharacterAnimations type) {
  const std::string_view name = AnimationHelper::NameOf(type);
  if (name.empty()) Logger::LogError(Format("Animation is null:{0}", EnumName(type)));
  return name;
}

void AnimationController::SetAnimation(ECharacterAnimations type) {
  const std::string_view name = CheckedName(type);
  currentAnimation = type;
  if (spine) spine->SetAnimation(name, AnimationHelper::IsLoop(type));
}

float AnimationController::GetAnimationDuration(ECharacterAnimations animation) const {
  return spine ? spine->GetAnimationDuration(AnimationHelper::NameOf(animation)) : 0;
}

void AnimationController::SetPause(bool pause) {
  if (spine) spine->SetPause(pause);
}

void AnimationController::Destory() {
  // Listeners go first, so they hear nothing of the strategy's own teardown.
  onAnimInfo.Clear();
  if (!spine) return;
  spine->RemoveAnimationInfoListener({this, &AnimationController::Relay});
  spine->Destory();
}

void AnimationController::OnAnimationInfo(AnimationStage stage, std::string_view name) {
  // An unknown name would translate to Idle, and listeners would hear of a clip that never played.
  if (!AnimationHelper::ValidAnimation(name)) {
    const Ref<platform::Node> shown = spine ? spine->GetSceneObject() : nullptr;
    Logger::LogError(Format("OnAnimationInfo stage[{0}]name[{1}]go name[{2}]", EnumName(stage), name,
                            shown ? shown->Name() : std::string()));
    return;
  }
  const ECharacterAnimations animation = AnimationHelper::GetAnimationWithString(name);
  onAnimInfo(ExplainTo(animation, stage), animation);
}

// Finish is a clip's last word: the end of one that loops, the completion of one that does not.
AnimationStage AnimationController::ExplainTo(ECharacterAnimations animation, AnimationStage stage) {
  const bool loop = AnimationHelper::IsLoop(animation);
  if ((stage == AnimationStage::End && loop) || (stage == AnimationStage::Complete && !loop)) {
    return AnimationStage::Finish;
  }
  return stage;
}

}  // namespace fern
