#pragma once

#include "base/routine.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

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
  void Start() override;

 private:
  Routine Fly();
  void OnArrivalCallback();
  void KillFlight() const;

  platform::Tween m_XTween;
  platform::Tween m_YTween;
};

}  // namespace fern
