/*
 * Moves a node to its end position while its graphics fade out, then puts it back with them
 * transparent. StartFlutter gathers the graphics anew each time and runs one move beside a fade
 * per graphic. The last fade's completion calls StopAndRevertFlutter, which can also be called
 * early.
 */
#include "ui/motion/flutter_up_and_hide.h"

#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/graphic.h"

namespace fern {
namespace {

constexpr float kAtOnce = 0.001f;

}  // namespace

void FlutterUpAndHide::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("FlutterTarget", FlutterTarget);
  fields("m_EaseType", m_EaseType);
  fields("m_PeriodTime", m_PeriodTime);
  fields("m_endPos", m_endPos);
  fields("m_endYValue", m_endYValue);
}

void FlutterUpAndHide::Start() {
  const platform::Node* target = Target();
  // Taken once, here: later flutters revert to this place even if the target has been moved since.
  m_originalPos = target->LocalPosition();
  isFluttering = false;
  // The move and the revert are local, so a computed end is too: straight up from where the element rests.
  if (m_endPos == Vec3(0)) m_endPos = m_originalPos + Vec3(0, m_endYValue, 0);
}

void FlutterUpAndHide::SetAlphas(float alpha) {
  for (const Ref<platform::Graphic>& graphic : m_grapbics) {
    if (graphic) platform::TweenFade(*graphic, alpha, kAtOnce).SetTarget(this);
  }
}

void FlutterUpAndHide::StartFlutter() {
  if (isFluttering || !GetNode().ActiveInHierarchy()) return;
  platform::Node& target = *Target();
  m_grapbics = target.GetComponentsInChildren<platform::Graphic>(true);
  SetAlphas(1);
  // With the default 1.2 seconds the move takes 0.82, so the target is already at rest for the
  // last 0.38 of the fade.
  m_tweener =
      platform::TweenLocalMove(target, m_endPos, m_PeriodTime - kMoveShorterBy).SetEase(m_EaseType).SetTarget(this);
  m_tweeners.clear();
  for (const Ref<platform::Graphic>& graphic : m_grapbics) {
    if (!graphic) continue;
    m_tweeners.push_back(platform::TweenFade(*graphic, 0, m_PeriodTime).SetEase(m_EaseType).SetTarget(this));
  }
  // The fades share one duration and ease, so the last can speak for them all.
  if (!m_tweeners.empty()) m_tweeners.back().OnComplete({this, &FlutterUpAndHide::StopAndRevertFlutter});
  isFluttering = true;
}

void FlutterUpAndHide::StopAndRevertFlutter() {
  if (!GetNode().ActiveInHierarchy()) return;
  m_tweener.Kill();
  Target()->SetLocalPosition(m_originalPos);
  for (const platform::Tween& fade : m_tweeners) fade.Kill();
  m_tweeners.clear();
  SetAlphas(0);
  isFluttering = false;
}

}  // namespace fern
