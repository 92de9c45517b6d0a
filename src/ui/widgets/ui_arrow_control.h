#pragma once

#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

// Moves a pointing arrow to and fro between two marks.
class UIArrowControl : public platform::Component {
 public:
  // Does nothing while the arrow is already moving.
  void StartTween();
  void StopTween() { m_tween.Kill(); }
  void HideArrow();
  // Starts afresh, for marks that have moved.
  void RefreshTweenPos();
  bool IsTweening() const { return m_tween.IsPlaying(); }
  void SetArrowActive(bool isActive) const;

  void Describe(platform::Fields& fields) override;

  Ref<platform::Node> Arrow;  // this node, unless set
  Ref<platform::Node> StartPos;
  Ref<platform::Node> EndPos;
  float Time = 0.68f;  // seconds one way

 protected:
  void Start() override;

 private:
  platform::Tween m_tween;
};

}  // namespace fern
