/*
 * Bobs a node with two yoyo tweens, one for y and one for x. The y tween also serves as the state:
 * whether it is playing decides if a start or a stop goes through. The rest position is captured
 * once, and a stop returns the target there.
 */
#include "ui/motion/float_up_and_down.h"

#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern {

void FloatUpAndDown::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("FloatTarget", FloatTarget);
  fields("FloatTimes", FloatTimes);
  fields("m_EaseType", m_EaseType);
  fields("m_PeriodTime", m_PeriodTime);
  fields("m_YOffset", m_YOffset);
  fields("m_XOffset", m_XOffset);
}

platform::Node* FloatUpAndDown::Target() const { return FloatTarget ? FloatTarget.Get() : &GetNode(); }

void FloatUpAndDown::Capture() {
  if (captured) return;
  captured = true;
  m_originalPos = Target()->LocalPosition();
}

void FloatUpAndDown::StartFloat() {
  if (m_tweener_Y.IsPlaying() || !GetNode().ActiveInHierarchy()) return;
  Capture();
  platform::Node& target = *Target();
  // The ends are measured from where the target is now, not from m_originalPos, so a target moved
  // between floats bobs from its new place.
  const Vec3 at = target.LocalPosition();
  // A period of 1.6 gives 0.8 seconds out and 0.8 back.
  const float half = m_PeriodTime / 2;
  m_tweener_Y = platform::TweenLocalMoveY(target, at.y + m_YOffset, half)
                    .SetEase(m_EaseType)
                    .SetLoops(FloatTimes, platform::LoopType::Yoyo)
                    .SetTarget(this);
  if (m_XOffset > 0) {
    m_tweener_X = platform::TweenLocalMoveX(target, at.x + m_XOffset, half)
                      .SetEase(m_EaseType)
                      .SetLoops(FloatTimes, platform::LoopType::Yoyo)
                      .SetTarget(this);
  }
}

void FloatUpAndDown::StopFloat() {
  if (!m_tweener_Y.IsPlaying() || !GetNode().ActiveInHierarchy()) return;
  m_tweener_Y.Kill();
  m_tweener_X.Kill();
  Target()->SetLocalPosition(m_originalPos);
}

}  // namespace fern
