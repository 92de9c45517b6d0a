#pragma once

#include <vector>
#include "base/geometry.h"
#include "base/routine.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

// Lifts its target along a rising arc that bends towards one of the template's end marks, picked at random.
class RasingCurveRandomEnd : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  // A delay above 0 replaces DelayTime, for this and later runs.
  void StartTween(float delayTime = 0);
  void ResetPos();

  Ref<platform::Node> TargetTrans;  // its own node when empty
  float TweenTime = 0.38f;
  float DelayTime = 0;
  std::vector<Ref<platform::Node>> EndPosArray;

 private:
  void Init();
  void OnDestroy() override;
  Routine Rise();
  platform::Node* Target() const;

  std::vector<Vec3> EndPoses;
  Vec3 origionPos{0};
  Vec3 m_randonEndPos{0};
  platform::Tween m_tweenX, m_tweenY;
  bool m_hasInit = false;
};

}  // namespace fern
