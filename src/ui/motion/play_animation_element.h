#pragma once

#include <string>

#include "base/routine.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class ClipPlayer;
}

// One of the children that a PlayAnimationByOrder shows in turn.
class PlayAnimationElement : public platform::Component {
 public:
  // Shows the target on the next frame, and calls back after the delay or, without one, after the clip.
  void Play(const Action<>& callback, float delayInvokeTime, int speed);
  // Shows the target at once.
  void Stop();
  void HideGameObjet() { SetTargetActive(false); }
  void SetTargetActive(bool active);

  void Describe(platform::Fields& fields) override;

  static constexpr int kHurriedSpeed = 64;

  bool IgnorePlayAniByOrder = false;
  Ref<platform::Node> Target;  // this node, unless set
  std::string AnimationName;

 protected:
  void Start() override { Init(); }

 private:
  void Init();
  static Routine ShowThenReport(Ref<PlayAnimationElement> element, float seconds, Action<> callback);

  Ref<platform::ClipPlayer> aniComponent;
  float animationTime = 0;
  bool alreadyInit = false;
};

}  // namespace fern
