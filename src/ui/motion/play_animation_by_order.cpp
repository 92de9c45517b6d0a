/*
 * Plays the elements found under a node's active children, in child order, through a queue. Play
 * hides them all and starts the first; an element's callback returns to OnElementPlayDone, which
 * takes the next, until the queue is empty and OnAllElementDoneCallback runs.
 */
#include "ui/motion/play_animation_by_order.h"

#include "platform/scene/fields.h"
#include "ui/motion/play_animation_element.h"

namespace fern {
namespace {

constexpr float kHurriedSpacing = 0.01f;

}  // namespace

void PlayAnimationByOrder::OnEnable() {
  if (PlayOnEnable) Play();
}

void PlayAnimationByOrder::Play(int count) {
  if (!elements.empty()) return;
  needPlayCount = count;
  alreadyPlayCount = 0;
  for (const Ref<platform::Node>& child : GetNode().ChildList()) {
    const auto element = child->ActiveSelf() ? child->GetComponentInChildren<PlayAnimationElement>() : nullptr;
    if (!element || element->IgnorePlayAniByOrder) continue;
    elements.push_back(element);
    element->HideGameObjet();
  }
  OnElementPlayDone();
}

void PlayAnimationByOrder::OnElementPlayDone() {
  while (!elements.empty() && !elements.front()) elements.pop_front();
  if (elements.empty()) {
    alreadyPlayCount = 0;
    return OnAllElementDone();
  }
  playing = true;
  // With a count of 2, the first two elements see alreadyPlayCount at 0 and 1 and keep SpaceTime,
  // and the third sees 2 and hurries.
  const bool hurried = needPlayCount >= 1 && alreadyPlayCount >= needPlayCount;
  const Ref<PlayAnimationElement> element = elements.front();
  elements.pop_front();
  ++alreadyPlayCount;
  element->Play({this, &PlayAnimationByOrder::OnElementPlayDone}, hurried ? kHurriedSpacing : SpaceTime,
                hurried ? PlayAnimationElement::kHurriedSpeed : 1);
}

void PlayAnimationByOrder::Stop() {
  // The queue is emptied before the elements are stopped. One that is already playing still calls
  // back, finds nothing waiting and so ends the run.
  for (const Ref<PlayAnimationElement>& element : std::exchange(elements, {})) {
    if (element) element->Stop();
  }
}

void PlayAnimationByOrder::OnAllElementDone() {
  playing = false;
  OnAllElementDoneCallback();
}

void PlayAnimationByOrder::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("PlayOnEnable", PlayOnEnable);
  fields("SpaceTime", SpaceTime);
}

}  // namespace fern
