/*
 * Shows a target with its clip and calls back later. Play, Stop and SetTargetActive call Init
 * themselves, since they may be reached before Start. The showing and the callback run in a
 * coroutine on the GameCoroutineUtil host, not on this component.
 */
#include "ui/motion/play_animation_element.h"

#include "core/logger.h"
#include "core/util/game_coroutine_util.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/fields.h"

namespace fern {

void PlayAnimationElement::Init() {
  if (std::exchange(alreadyInit, true)) return;
  if (!Target) Target = &GetNode();
  aniComponent = GetNode().GetComponent<platform::ClipPlayer>();
  if (aniComponent && aniComponent->HasClip(AnimationName)) {
    // Without a player or the named clip this stays 0, and a Play without a delay then calls back
    // as soon as the target is shown.
    animationTime = aniComponent->Length(AnimationName);
  } else {
    Logger::LogError(Logger::StrFormat("The AnimationName of {0}.PlayAnimationElement is Not Exit!", Target->Name()));
  }
}

void PlayAnimationElement::Play(const Action<>& callback, float delayInvokeTime, int speed) {
  if (IgnorePlayAniByOrder) return;
  Init();
  if (aniComponent) {
    aniComponent->SetSpeed(static_cast<float>(speed));
    if (!AnimationName.empty()) aniComponent->Play(AnimationName);
  }
  if (const auto host = GameCoroutineUtil::Instance()) {
    // A delay of 0.1 calls back 0.1 seconds after the showing, even if the clip is longer. The
    // fallback, animationTime, is not adjusted for speed.
    host->StartCoroutine(ShowThenReport(this, delayInvokeTime > 0 ? delayInvokeTime : animationTime, callback));
  }
}

// The run goes on even if the element is destroyed on the way.
Routine PlayAnimationElement::ShowThenReport(Ref<PlayAnimationElement> element, float seconds, Action<> callback) {
  co_await NextFrame();
  if (element) element->SetTargetActive(true);
  if (seconds > 0) co_await Seconds(seconds);
  callback();
}

void PlayAnimationElement::Stop() {
  Init();
  // At 64 times the speed, a one-second clip is over in about 0.016 seconds.
  if (aniComponent) aniComponent->SetSpeed(kHurriedSpeed);
  SetTargetActive(true);
}

void PlayAnimationElement::SetTargetActive(bool active) {
  Init();
  if (Target) Target->SetActive(active);
}

void PlayAnimationElement::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("IgnorePlayAniByOrder", IgnorePlayAniByOrder);
  fields("Target", Target);
  fields("AnimationName", AnimationName);
}

}  // namespace fern
