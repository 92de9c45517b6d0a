#include "ui/motion/spinners.h"

#include "platform/app/clock.h"
#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

void LoopRotate::OnEnable() {
  Reset();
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

void FollowSomeOne::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("Target", Target);
  fields("OffsetVector3", OffsetVector3);
  fields("IsFollowActive", IsFollowActive);
}

void FollowSomeOne::Update() {
  if (Target && glm::distance(Target->Position(), m_lastPosition) > kLeastMove) {
    m_lastPosition = Target->Position();
    GetNode().SetPosition(OffsetVector3 == Vec3(0) ? m_lastPosition : m_lastPosition - OffsetVector3);
  }
  if (IsFollowActive && Target) UICommonTools::SetActive(Ref<platform::Node>(&GetNode()), Target->ActiveSelf());
}

}  // namespace fern
