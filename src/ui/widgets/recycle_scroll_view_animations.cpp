/*
 * Plays entrance clips over a list while its CanInteract is false, either item by item or as one
 * clip for the whole. StartAni hooks OnDone to an AnimationEventListener; when that reports the
 * end, OnDone lets the list scroll again and runs the caller's callback. Where StartAni finds
 * nothing to play or no listener, it runs the callback at once, so the caller is not left waiting.
 */
#include "ui/widgets/recycle_scroll_view_animations.h"

#include "core/logger.h"
#include "core/time/scheduler.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "ui/motion/animation_event_listener.h"
#include "ui/widgets/recycle_scroll_view.h"

namespace fern {
namespace {

using platform::ClipPlayer;
using platform::Node;

}  // namespace

void RecycleScrollViewItemAnimation::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("TfPath", TfPath);
  fields("AniName", AniName);
  fields("Interval", Interval);
}

RecycleScrollView* RecycleScrollViewItemAnimation::List() const { return GetNode().PeekComponent<RecycleScrollView>(); }

void RecycleScrollViewItemAnimation::StartAni(Action<> cb) {
  if (AniName.empty()) {
    Logger::LogError("没有AniName");
    if (cb) cb();
    return;
  }
  RecycleScrollView* list = List();
  if (!list) {
    if (cb) cb();
    return;
  }
  const std::vector<Ref<Node>> shown = list->GetVaildObject();
  // With nothing to play, nothing would ever report the end and the list would stay still for good.
  if (shown.empty()) {
    if (cb) cb();
    return;
  }
  list->CanInteract = false;
  Ref<Node> last;
  // The delay follows the item's place in the list: with an Interval of 50, the third starts at
  // 100 ms. An item without the TfPath part is skipped, but its time slot remains.
  for (size_t i = 0; i < shown.size(); ++i) {
    const Ref<Node> animated = TfPath.empty() ? shown[i] : shown[i]->Find(TfPath);
    if (!animated) continue;
    last = animated;
    const std::string clip = AniName;
    Scheduler::GetInstance().Schedule(static_cast<int64_t>(i) * Interval,
                                      {this,
                                       [animated, clip] {
                                         // The task runs after StartAni has returned, so it holds
                                         // its own copies of the node and clip name and tests the
                                         // node again.
                                         if (!animated) return;
                                         animated->SetActive(true);
                                         if (const auto player = animated->GetComponent<ClipPlayer>()) {
                                           player->Play(clip);
                                         }
                                       }},
                                      TimeType::LocalTimeIngorePause);
  }
  // Only the last animated item is listened to, since its clip starts last.
  const auto listener = last ? last->GetComponent<AnimationEventListener>() : nullptr;
  if (!listener) {
    // No item can report the end of its clip.
    OnDoneWith(cb);
    return;
  }
  listener->OnAnimationDoneCB = {this, &RecycleScrollViewItemAnimation::OnDone};
  callBack = cb;
}

void RecycleScrollViewItemAnimation::OnDoneWith(const Action<>& cb) {
  callBack = cb;
  OnDone();
}

void RecycleScrollViewItemAnimation::OnDone() {
  if (RecycleScrollView* list = List()) list->CanInteract = true;
  // Taken out before the call, so that a callback which starts another animation does not have its
  // new callBack wiped.
  const Action<> done = std::exchange(callBack, nullptr);
  if (done) done();
}

void RecycleScrollViewItemAnimation::HideAllObject() {
  if (RecycleScrollView* list = List()) {
    // The list still holds these nodes, so GetVaildObject goes on returning them and StartAni can
    // find them.
    for (const Ref<Node>& item : list->GetVaildObject()) item->SetActive(false);
  }
}

void RecycleScrollViewItemAnimation::OnDestroy() {
  callBack = nullptr;
  TfPath.clear();
  AniName.clear();
}

void RecycleScrollViewTfAnimation::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("TFForAni", TFForAni);
  fields("AniName", AniName);
}

void RecycleScrollViewTfAnimation::StartAni(Action<> cb) {
  const auto refuse = [&cb](std::string_view why) {
    Logger::LogError(why);
    if (cb) cb();
  };
  // The three checks come before the list is held, so a refusal cannot leave it still.
  if (!TFForAni || AniName.empty()) return refuse("没有Transform或者AniName");
  const auto player = TFForAni->GetComponent<ClipPlayer>();
  if (!player) return refuse("没有Animation");
  const auto listener = TFForAni->GetComponent<AnimationEventListener>();
  if (!listener) return refuse("没有AnimationEventListener");
  listener->OnAnimationDoneCB = {this, &RecycleScrollViewTfAnimation::OnDone};
  callBack = cb;
  // The list is optional here: without one, the clip plays and reports its end all the same.
  if (RecycleScrollView* list = GetNode().PeekComponent<RecycleScrollView>()) list->CanInteract = false;
  player->Play(AniName);
}

void RecycleScrollViewTfAnimation::OnDone() {
  if (RecycleScrollView* list = GetNode().PeekComponent<RecycleScrollView>()) list->CanInteract = true;
  const Action<> done = std::exchange(callBack, nullptr);
  if (done) done();
}

void RecycleScrollViewTfAnimation::OnDestroy() {
  callBack = nullptr;
  AniName.clear();
}

}  // namespace fern
