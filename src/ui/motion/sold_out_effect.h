#pragma once

#include <vector>

#include "base/routine.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class ParticleSystem;
}

// A trail of sparks that loops out, dives into its goal and bursts there. It needs the children "ui_cardunlocktrail01"
// and "ui_cardunlockfull01".
class SoldOutEffect : public platform::Component {
 public:
  // Does nothing without a goal.
  void StartMove();
  void Describe(platform::Fields& fields) override;

  Ref<platform::Node> m_transStart;  // this node, unless set
  Ref<platform::Node> m_transEnd;
  Action<> m_callbackArrival;
  float m_moveTime = 1;

 protected:
  void Awake() override;
  void Start() override;

 private:
  using Particles = std::vector<Ref<platform::ParticleSystem>>;
  static void SetPlaying(const Particles& group, bool playing);

  Routine Fly();
  void OnArrivalCallback();
  void KillFlight() const;

  Particles m_psMoveEffectArray;     // the trail
  Particles m_psArrivalEffectArray;  // the burst at the goal
  platform::Tween m_XTween;
  platform::Tween m_YTween;
};

}  // namespace fern
