/*
 * Scales a target up, holds it and closes it, as one coroutine that ends by starting the closing
 * tween. m_isShowingTween marks a show from StartTween until StopTween or OnDisable clears it.
 * Only a close that runs to its end calls the caller back.
 */
#include "ui/motion/pop_out_and_close.h"

#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern {

void PopOutAndClose::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("StartTweenOnStart", StartTweenOnStart);
  fields("m_tragetTrans", m_tragetTrans);
  fields("m_PopOutTime", m_PopOutTime);
  fields("m_HoverTime", m_HoverTime);
  fields("m_CloseTime", m_CloseTime);
}

platform::Node* PopOutAndClose::Target() const { return m_tragetTrans ? m_tragetTrans.Get() : &GetNode(); }

void PopOutAndClose::Start() {
  if (StartTweenOnStart) StartTween();
}

void PopOutAndClose::StartTween(Action<> onClosed) {
  if (m_isShowingTween || !GetNode().ActiveInHierarchy() || !Target()) return;
  callback = onClosed;
  m_isShowingTween = true;
  Target()->SetLocalScale(Vec3(0));
  if (m_tween.IsPlaying()) m_tween.Kill();
  running = StartRoutine(this, Show());
}

Routine PopOutAndClose::Show() {
  m_tween = platform::TweenScale(*Target(), 1.0f, m_PopOutTime).SetEase(platform::Ease::OutBack).SetTarget(this);
  // The waits pace the show, not the tween's completion: by default the close starts after about
  // 1.38 seconds and is over at 1.56, the sum that GetTotleTime gives.
  co_await Seconds(m_PopOutTime);
  co_await Seconds(m_HoverTime);
  m_tween = platform::TweenScaleY(*Target(), 0, m_CloseTime).SetTarget(this).OnComplete({this, [this] {
                                                                                           // The action is copied and the state cleared before
                                                                                           // it is called, so it can start a new show, which
                                                                                           // replaces the callback member, without being
                                                                                           // refused.
                                                                                           const Action<> closed =
                                                                                               callback;
                                                                                           StopTween();
                                                                                           closed();
                                                                                         }});
}

void PopOutAndClose::StopTween() {
  if (!m_isShowingTween || !GetNode().ActiveInHierarchy()) return;
  // Without this, a show cut short during its waits would still go on to start its close.
  StopRoutine(running);
  m_isShowingTween = false;
  if (m_tween.IsPlaying()) m_tween.Kill();
  if (platform::Node* target = Target()) target->SetLocalScale(Vec3(0));
}

// A show whose object goes away before its close has run is over: the next show may start, from nothing.
void PopOutAndClose::OnDisable() {
  if (!m_isShowingTween) return;
  // StopTween returns early on an inactive node, so the same steps are taken here without that
  // test.
  StopRoutine(running);
  m_isShowingTween = false;
  if (m_tween.IsPlaying()) m_tween.Kill();
  if (platform::Node* target = Target()) target->SetLocalScale(Vec3(0));
}

void PopOutAndClose::OnDestroy() { StopRoutine(running); }

}  // namespace fern
