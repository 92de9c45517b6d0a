#pragma once

#include <string_view>

#include "base/event.h"
#include "sprites/animation/animation_helper.h"

namespace fern {

// Plays a figure's clips by value, and tells listeners how they get on.
class AnimationController : public Object {
 public:
  using AnimationInfoDel = Action<AnimationStage, ECharacterAnimations>;

  // The strategy may be empty, and then nothing shows.
  explicit AnimationController(const Ptr<SpineStrategy>& strategy);

  virtual void Update() = 0;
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
  void Relay(AnimationStage stage, std::string_view name) { OnAnimationInfo(stage, name); }

  Event<void(AnimationStage, ECharacterAnimations)> onAnimInfo;
};

// Each clip replaces the last.
class BaseAnimationController : public AnimationController {
 public:
  using AnimationController::AnimationController;
  void Update() override {}
};

}  // namespace fern
