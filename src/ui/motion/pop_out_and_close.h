#pragma once

#include "base/delegate.h"
#include "base/routine.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

// A pop-in with a small overshoot, a hold, and a close that flattens the target. Widgets time their hiding by it.
class PopOutAndClose : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  // Refused while a show runs, while the object is inactive, or without a target.
  void StartTween(Action<> onClosed = {});
  // Leaves the target at scale zero without calling back.
  void StopTween();
  float GetTotleTime() const { return m_PopOutTime + m_HoverTime + m_CloseTime; }
  bool IsShowing() const { return m_isShowingTween; }

  bool StartTweenOnStart = true;
  Ref<platform::Node> m_tragetTrans;  // its own node when empty
  float m_PopOutTime = 0.38f;
  float m_HoverTime = 1;
  float m_CloseTime = 0.18f;

 private:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  Routine Show();
  platform::Node* Target() const;

  platform::Tween m_tween;
  bool m_isShowingTween = false;
  Action<> callback;
  Ref<RunningRoutine> running;
};

}  // namespace fern
