/*
 * Routes clip events by name, to the view first and then to the matching callback, and ignores
 * unknown names. Until Init binds a view, the callbacks still run.
 */
#include "ui/motion/animation_event_listener.h"

#include "ui/core/ui_base_view.h"

namespace fern {

void AnimationEventListener::Init(UIBaseView& owner) { view = &owner; }

void AnimationEventListener::OnClipEvent(std::string_view name, std::string_view argument) {
  if (name == platform::ClipPlayer::kDoneEvent) {
    if (view) view->OnPlayAnimationDone();
    OnAnimationDoneCB();
  } else if (name == "OnPlayAudio") {
    // Audio has no callback, so without a view the event is dropped.
    if (view) view->OnPlayAudio(argument);
  } else if (name == "OnCustomAnimationDone") {
    if (view) view->OnCustomAnimationDone();
    OnCustomAnimationDoneCB(std::string(argument));
  } else if (name == "OnLevelRewardItemAnimationDone") {
    OnLevelRewardItemAnimationDoneCB();
  }
}

}  // namespace fern
