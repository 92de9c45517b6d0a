/*
 * Plays clips on skeletons that are already part of a scene, with one component for the world and
 * one for the canvas. The world one applies its layer and clip at start. The canvas one loops a
 * default clip while a routine waits, plays an interlude once and leaves a callback, which
 * OnComplete runs to return to the default. There is room for one callback, so each PlayAnimation
 * replaces the one still waiting.
 */
#include "sprites/graphics/skeletal/spine_display_order.h"

#include "platform/app/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "platform/widgets/skeleton_graphic.h"

namespace fern {
namespace {

bool Has(const platform::Skeleton& skeleton, std::string_view clip) {
  return skeleton.Data() && skeleton.Data()->Duration(clip);
}

}  // namespace

void SpineDisplayOrder::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("loop", loop);
  fields("layer", layer);
  fields("animation", animation);
}

void SpineDisplayOrder::Start() {
  mr = GetNode().GetComponent<platform::SkeletonRenderer>();
  SetOrderLayer(layer);
  SetAnimation();
}

void SpineDisplayOrder::SetOrderLayer(std::string_view value) const {
  if (mr) mr->SetSortingLayerName(value);
}

void SpineDisplayOrder::SetAnimation() const {
  if (mr && Has(mr->GetSkeleton(), animation)) mr->GetSkeleton().SetAnimation(animation, loop);
}

void PlaySpineAnimationOnUI::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("defaultAnimationName", defaultAnimationName);
  fields("animationNames", animationNames);
  fields("timeSpace_LowerLimit", timeSpace_LowerLimit);
  fields("timeSpace_UpperLimit", timeSpace_UpperLimit);
}

void PlaySpineAnimationOnUI::Start() {
  if (!skeletonGraphic) skeletonGraphic = GetNode().GetComponent<platform::SkeletonGraphic>();
}

void PlaySpineAnimationOnUI::StartRandomSpacePlay() {
  // Looked up here as well, since a caller may get here before Start has run.
  if (!skeletonGraphic) skeletonGraphic = GetNode().GetComponent<platform::SkeletonGraphic>();
  // A second start while the routine runs is ignored, or two routines would pull the figure
  // between their clips.
  if (!skeletonGraphic || defaultAnimationName.empty() || randomSpacePlayRoutine) return;
  isStopRandomSpacePlay = false;
  skeletonGraphic->GetSkeleton().onComplete.Add({this, &PlaySpineAnimationOnUI::OnComplete});
  PlayAnimation(defaultAnimationName, true, {});
  if (animationNames.empty()) return;
  randomSpacePlayRoutine = StartRoutine(this, RandomSpacePlay());
  m_hasStart = true;
}

void PlaySpineAnimationOnUI::StopRandomSpacePlay() {
  if (!m_hasStart) return;
  isStopRandomSpacePlay = true;
  if (skeletonGraphic) skeletonGraphic->GetSkeleton().onComplete.Remove({this, &PlaySpineAnimationOnUI::OnComplete});
  if (randomSpacePlayRoutine) StopRoutine(randomSpacePlayRoutine);
  randomSpacePlayRoutine = nullptr;
  // The default clip plays without looping. The empty callback also drops one left by an
  // interlude, which would have started the loop again.
  PlayAnimation(defaultAnimationName, false, {});
  m_hasStart = false;
}

void PlaySpineAnimationOnUI::PlayAnimation(std::string_view animationName, bool isLoop, const Action<>& callback) {
  if (!skeletonGraphic) return;
  if (Has(skeletonGraphic->GetSkeleton(), animationName))
    skeletonGraphic->GetSkeleton().SetAnimation(animationName, isLoop);
  // Stored even when the clip is missing; it then runs when the clip already playing completes.
  completeCB = callback;
}

// With limits 3 and 6 and two interludes, it waits 3 to 6 seconds, plays number 0, waits again,
// plays number 1, and then (1 + 1) % 2 leads back to 0. The wait counts from the start of an
// interlude, so one that outlasts it is cut off by the next. The list must not be empty, which
// StartRandomSpacePlay checks.
Routine PlaySpineAnimationOnUI::RandomSpacePlay() {
  size_t index = 0;
  do {
    randomTimeSpace = platform::Random::Range(timeSpace_LowerLimit, timeSpace_UpperLimit);
    co_await Seconds(randomTimeSpace);
    PlayAnimation(animationNames[index], false, {this, [this] { PlayAnimation(defaultAnimationName, true, {}); }});
    index = (index + 1) % animationNames.size();
  } while (!isStopRandomSpacePlay);
}

void PlaySpineAnimationOnUI::OnComplete(const std::string&) {
  // Emptied before the call, because the callback may itself go through PlayAnimation and store a
  // new one, which clearing afterwards would wipe out.
  if (completeCB) std::exchange(completeCB, {})();
}

}  // namespace fern
