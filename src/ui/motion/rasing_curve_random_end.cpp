#include "ui/motion/rasing_curve_random_end.h"

#include "platform/app/random.h"
#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern {
namespace {

// The end that the last rise took. A gain rises while the next at its place pops up, and two that took one end would
// stand on one another and read as one number ("+30" and "+30" as "+3030"): the next takes any end but that one.
int lastEnd = -1;

int DrawEnd(int ends) {
  if (ends < 2 || lastEnd < 0 || lastEnd >= ends) return lastEnd = platform::Random::Range(0, ends);
  const int drawn = platform::Random::Range(0, ends - 1);
  return lastEnd = drawn >= lastEnd ? drawn + 1 : drawn;
}

}  // namespace

void RasingCurveRandomEnd::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("TargetTrans", TargetTrans);
  fields("TweenTime", TweenTime);
  fields("DelayTime", DelayTime);
  fields("EndPosArray", EndPosArray);
}

platform::Node* RasingCurveRandomEnd::Target() const { return TargetTrans ? TargetTrans.Get() : &GetNode(); }

void RasingCurveRandomEnd::Init() {
  if (m_hasInit) return;
  m_hasInit = true;
  if (platform::Node* target = Target()) origionPos = target->LocalPosition();
  for (const Ref<platform::Node>& mark : EndPosArray) {
    if (mark) EndPoses.push_back(mark->LocalPosition());
  }
}

void RasingCurveRandomEnd::StartTween(float delayTime) {
  Init();
  if (!GetNode().ActiveInHierarchy() || !Target()) return;
  if (delayTime > 0) DelayTime = delayTime;
  StartRoutine(this, Rise());
}

Routine RasingCurveRandomEnd::Rise() {
  platform::Node* target = Target();
  if (!target) co_return;
  if (m_tweenX.IsPlaying()) m_tweenX.Kill();
  if (m_tweenY.IsPlaying()) m_tweenY.Kill();
  m_randonEndPos = EndPoses.empty() ? target->LocalPosition() : EndPoses[DrawEnd(static_cast<int>(EndPoses.size()))];
  target->SetLocalPosition(origionPos);
  co_await Seconds(DelayTime);
  if (!(target = Target())) co_return;
  // Y starts fast and x slow, so the target rises first and then swings towards its mark.
  m_tweenX = platform::TweenLocalMoveX(*target, m_randonEndPos.x, TweenTime).SetEase(platform::Ease::InQuad);
  m_tweenY = platform::TweenLocalMoveY(*target, m_randonEndPos.y, TweenTime).SetEase(platform::Ease::OutQuad);
}

void RasingCurveRandomEnd::ResetPos() {
  if (platform::Node* target = Target()) target->SetLocalPosition(origionPos);
}

void RasingCurveRandomEnd::OnDestroy() {
  if (m_tweenX.IsPlaying()) m_tweenX.Kill();
  if (m_tweenY.IsPlaying()) m_tweenY.Kill();
}

}  // namespace fern
