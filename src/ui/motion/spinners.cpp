/*
 * Turns nodes in two ways: LoopRotate starts an endless tween on each enable and kills it on
 * disable, while Rotate keeps its own angle and advances it every frame.
 */
#include "ui/motion/spinners.h"

#include "platform/app/clock.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"

namespace fern {

void LoopRotate::OnEnable() {
  Reset();
  // Incremental loops add each half turn to the last, so the wheel goes on through -180, -360 and
  // -540 instead of snapping back.
  m_tween = platform::TweenLocalRotate(GetNode(), Vec3(0, 0, -180), kHalfTurnSeconds)
                .SetEase(platform::Ease::InOutExpo)
                .SetLoops(platform::kEndlessLoops, platform::LoopType::Incremental)
                .SetTarget(this);
}

void LoopRotate::Reset() {
  if (m_tween.IsPlaying()) m_tween.Kill();
  m_tween = nullptr;
  GetNode().SetLocalEulerAngles(Vec3(0));
}

void Rotate::Start() { angle = GetNode().EulerAngles(); }

void Rotate::Update() {
  angle.y += kDegreesPerSecond * platform::Clock::DeltaTime();
  GetNode().SetEulerAngles(angle);
}

}  // namespace fern
