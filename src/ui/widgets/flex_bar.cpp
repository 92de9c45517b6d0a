#include "ui/widgets/flex_bar.h"

#include <cmath>

#include "platform/app/clock.h"
#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"

namespace fern {

void FlexBar::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("m_flexTarget", m_flexTarget);
  fields("m_arrow", m_arrow);
  fields("OffsetX", OffsetX);
  fields("m_tweenTime", m_tweenTime);
  fields("m_tweenEase", m_tweenEase);
  fields("m_endTime", m_endTime);
}

// The slide moves the local x, while being out is judged by the anchored x: the two agree for a bar that hangs from
// its parent's middle.
void FlexBar::SlideTo(float x, float arrowAngle) {
  m_tweener = platform::TweenLocalMoveX(m_flexTarget->GetNode(), x, m_tweenTime).SetEase(m_tweenEase).SetTarget(this);
  if (m_arrow) m_arrow->SetLocalEulerAngles(Vec3(0, 0, arrowAngle));
}

void FlexBar::Flex() {
  if (!m_flexTarget) return;
  m_startTime = 0;
  if (m_tweener.IsPlaying()) m_tweener.Kill();
  const bool out = std::abs(m_flexTarget->AnchoredPosition().x) < kOutWithin;
  if (out && m_endTime > 0) return;  // out already: the count starts again
  if (out) return SlideTo(OffsetX, 180);
  SlideTo(0, 0);
}

void FlexBar::Release() {
  m_startTime = m_endTime;
  CountDown(0);
}

void FlexBar::PutAway() {
  m_startTime = kNotCounting;
  if (m_tweener.IsPlaying()) m_tweener.Kill();
  if (!m_flexTarget) return;
  platform::Node& bar = m_flexTarget->GetNode();
  Vec3 at = bar.LocalPosition();
  at.x = OffsetX;
  bar.SetLocalPosition(at);
  if (m_arrow) m_arrow->SetLocalEulerAngles(Vec3(0, 0, 180));
}

void FlexBar::Update() {
  if (m_endTime > 0 && m_endTime > m_startTime) CountDown(platform::Clock::DeltaTime());
}

void FlexBar::CountDown(float deltaTime) {
  m_startTime += deltaTime;
  if (m_startTime < m_endTime) return;
  if (m_flexTarget) SlideTo(OffsetX, 180);
  m_startTime = kNotCounting;
}

}  // namespace fern
