/*
 * Runs a show in which a target grows, zooms or floats for a while and has its sprites fade out.
 * The last fade's completion calls back and starts Stop, which hides the target and, when looping,
 * waits and starts Show again. m_isShowingTween covers a single show, but m_isLooping stays set
 * until StopLoop, even when m_isLoop is off.
 */
#include "ui/motion/pop_out_and_fade_away.h"

#include "platform/draw/sprite_renderer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "ui/motion/float_up_and_down.h"
#include "ui/motion/zoom_small_and_large.h"

namespace fern {
namespace {

constexpr float kOpaqueSeconds = 0.01f;
constexpr float kSettleSeconds = 0.05f;

}  // namespace

void PopOutAndFadeAway::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("m_tragetTrans", m_tragetTrans);
  fields("m_PopOutTime", m_PopOutTime);
  fields("m_HoverTime", m_HoverTime);
  fields("m_CloseTime", m_CloseTime);
  fields("m_isLoop", m_isLoop);
  fields("m_loopTimeSpace", m_loopTimeSpace);
  fields("m_zoom", m_zoom);
  fields("m_float", m_float);
}

void PopOutAndFadeAway::Start() {
  Target().SetLocalScale(Vec3(0));
  Collect();
}

void PopOutAndFadeAway::Collect() { m_renderers = GetNode().GetComponentsInChildren<platform::SpriteRenderer>(true); }

void PopOutAndFadeAway::StartTween(Action<> onFaded) {
  if (m_isShowingTween || m_isLooping || !GetNode().ActiveInHierarchy()) return;
  callback = onFaded;
  Target().SetLocalScale(Vec3(0));
  if (m_tween.IsPlaying()) m_tween.Kill();
  // The list is empty if StartTween comes before Start, so the sprites are gathered here as well.
  if (m_renderers.empty()) Collect();
  StartRoutine(this, Show());
}

Routine PopOutAndFadeAway::Show() {
  m_isShowingTween = true;
  m_isLooping = true;
  for (const Ref<platform::SpriteRenderer>& sprite : m_renderers) {
    // An earlier show left the sprites transparent. They are opaque again within 0.01 seconds,
    // when a target growing for 0.38 has reached less than 3 percent of its size.
    if (sprite) platform::TweenFade(*sprite, 1, kOpaqueSeconds).SetTarget(this);
  }
  m_tween = platform::TweenScale(Target(), 1.0f, m_PopOutTime).SetEase(platform::Ease::Linear).SetTarget(this);
  // The extra 0.05 seconds lets the growth finish before the zoom or float begins; by default the
  // wait is 0.43.
  co_await Seconds(m_PopOutTime + kSettleSeconds);

  if (m_zoom) {
    m_zoom->StartZoom(-1);
  } else if (m_float) {
    m_float->StartFloat();
  }
  co_await Seconds(m_HoverTime);
  if (m_zoom) {
    m_zoom->StopZoom();
  } else if (m_float) {
    m_float->StopFloat();
  }
  // The last sprite's fade ends the show; without sprites it never ends, as the template asked for nothing to fade.
  for (const Ref<platform::SpriteRenderer>& sprite : m_renderers) {
    if (!sprite) continue;
    // Each fade replaces the handle, so m_tween ends as the fade of the last sprite still there,
    // and a later Kill reaches that one alone.
    m_tween = platform::TweenFade(*sprite, 0, m_CloseTime).SetTarget(this);
  }
  if (m_renderers.empty()) co_return;
  m_tween = m_tween.OnComplete({this, [this] {
                                  const Action<> faded = callback;
                                  // m_isShowingTween is still set here, so a StartTween made
                                  // directly from the callback is refused, while a StopLoop made
                                  // from it keeps Stop from repeating the show.
                                  if (faded) faded();
                                  if (GetNode().ActiveInHierarchy()) StartRoutine(this, Stop());
                                }});
}

Routine PopOutAndFadeAway::Stop() {
  if (m_isShowingTween) {
    if (m_tween.IsPlaying()) m_tween.Kill();
    Target().SetLocalScale(Vec3(0));
    m_isShowingTween = false;
  }
  if (!m_isLoop || !m_isLooping) co_return;
  co_await Seconds(m_loopTimeSpace);
  if (GetNode().ActiveInHierarchy()) StartRoutine(this, Show());
}

void PopOutAndFadeAway::StopLoop() {
  m_isLooping = false;
  if (!m_isShowingTween) return;
  if (m_tween.IsPlaying()) m_tween.Kill();
  m_isShowingTween = false;
}

}  // namespace fern
