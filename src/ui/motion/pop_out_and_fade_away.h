#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/routine.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class SpriteRenderer;
}

class FloatUpAndDown;
class ZoomSmallAndLarge;

// A pop-in, a while of pulsing or floating, and a fade-out of the sprites under its node; over and over if it loops,
// until StopLoop.
class PopOutAndFadeAway : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  // Refused while a show runs, until StopLoop after a show, and while the object is inactive.
  void StartTween(Action<> onFaded = {});
  // Lets the show under way finish, but no other follow it.
  void StopLoop();
  bool IsShowing() const { return m_isShowingTween; }

  Ref<platform::Node> m_tragetTrans;  // its own node when empty
  float m_PopOutTime = 0.38f;
  float m_HoverTime = 2;
  float m_CloseTime = 0.18f;
  bool m_isLoop = false;
  float m_loopTimeSpace = 3;
  Ref<ZoomSmallAndLarge> m_zoom;  // the motion while it hovers: this,
  Ref<FloatUpAndDown> m_float;    // or else this

 private:
  void Start() override;
  void OnDestroy() override { StopRoutines(this); }
  platform::Node& Target() const { return m_tragetTrans ? *m_tragetTrans : GetNode(); }
  void Collect();
  Routine Show();
  Routine Stop();

  platform::Tween m_tween;
  bool m_isShowingTween = false;
  bool m_isLooping = false;
  Action<> callback;
  std::vector<Ref<platform::SpriteRenderer>> m_renderers;
};

}  // namespace fern
