/*
 * Plays, stops and paces one animation clip. Awake looks for the clip on the node only when none
 * is set, and the other methods do nothing while there is none.
 */
#include "ui/widgets/ui_clock.h"

#include "platform/motion/clip_player.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern {

void UIClock::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("animation", animation);
  fields("IsAwakeStart", IsAwakeStart);
}

void UIClock::Awake() {
  if (!animation) animation = GetNode().GetComponent<platform::ClipPlayer>();
}

void UIClock::OnEnable() {
  // Runs at each enabling, so a clock that is hidden and shown again gets its clip started again.
  if (IsAwakeStart) StartTurn();
}

void UIClock::StartTurn() {
  if (animation && !animation->IsPlaying()) animation->Play();
}

void UIClock::ReStartTurn() {
  if (!animation) return;
  // StartTurn would leave a playing clip alone; stopping it first is what makes the clip begin
  // anew.
  if (animation->IsPlaying()) animation->Stop();
  animation->Play();
}

void UIClock::StopTurn() {
  if (animation && animation->IsPlaying()) animation->Stop();
}

void UIClock::AdjustSpeed(float speed) {
  if (animation) animation->SetSpeed(speed);
}

}  // namespace fern
