/*
 * Pulses a node's scale with a yoyo tween that starts from full size, either by itself at Start or
 * on request. Starting and stopping both do nothing while this component's own node is inactive in
 * the hierarchy.
 */
#include "ui/motion/zoom_small_and_large.h"

#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern {

void ZoomSmallAndLarge::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("ZoomTarget", ZoomTarget);
  fields("FloatTimes", FloatTimes);
  fields("m_EaseType", m_EaseType);
  fields("m_PeriodTime", m_PeriodTime);
  fields("m_Multiple", m_Multiple);
  fields("PlayOnStart", PlayOnStart);
}

void ZoomSmallAndLarge::Start() {
  if (PlayOnStart) StartZoom(-1);
}

void ZoomSmallAndLarge::StartZoom(int times) {
  if (!GetNode().ActiveInHierarchy()) return;
  platform::Node& target = Target();
  // The yoyo returns to the scale it began from, so it has to begin at full size.
  target.SetLocalScale(Vec3(1));
  // One loop is a single swing of half a period: with the defaults, 2 loops grow the target to 1.2
  // in 0.5 s and shrink it back in another 0.5 s.
  m_tweener = platform::TweenScale(target, m_Multiple, m_PeriodTime / 2)
                  .SetEase(m_EaseType)
                  .SetLoops(times == -1 ? FloatTimes : times, platform::LoopType::Yoyo)
                  .SetTarget(this);
}

void ZoomSmallAndLarge::StopZoom() {
  if (!GetNode().ActiveInHierarchy() || !m_tweener.IsPlaying()) return;
  m_tweener.Kill();
  Target().SetLocalScale(Vec3(1));
}

}  // namespace fern
