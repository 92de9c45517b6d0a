#pragma once

#include <string_view>

#include "base/event.h"
#include "sprites/animation/animation_helper.h"

namespace fern {

// Plays a figure's clips by value, each replacing the last, and tells listeners how they get on.
class AnimationController : public Object {
 public:
  using AnimationInfoDel = Action<AnimationStage, ECharacterAnimations>;

  // The strategy may be empty, and then nothing shows.
  explicit AnimationController(const Ptr<SpineStrategy>& strategy);

  virtual void SetAnimation(ECharacterAnimations type);
  ECharacterAnimations CurrentAnimation() const { return currentAnimation; }
  float GetAnimationDuration(ECharacterAnimations animation) const;
  void SetPause(bool pause);
  // Destroys the strategy too.
  virtual void Destory();

  void AddAnimationInfoListener(const AnimationInfoDel& listener) { onAnimInfo.Add(listener); }
  void RemoveAnimationInfoListener(const AnimationInfoDel& listener) { onAnimInfo.Remove(listener); }

 protected:
  virtual void OnAnimationInfo(AnimationStage stage, std::string_view name);
  // Logs a value that has none.
  static std::string_view CheckedName(ECharacterAnimations type);

  Ptr<SpineStrategy> spine;
  ECharacterAnimations currentAnimation = ECharacterAnimations::Idle;

 private:
  static AnimationStage ExplainTo(ECharacterAnimations animation, AnimationStage stage);

  Event<void(AnimationStage, ECharacterAnimations)> onAnimInfo;
};

}  // namespace fern
