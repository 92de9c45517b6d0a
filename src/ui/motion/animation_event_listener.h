#pragma once

#include <string>

#include "base/delegate.h"
#include "platform/motion/clip_player.h"

namespace fern {

class UIBaseView;

// Passes the events of its node's clips on to a view and to callbacks.
class AnimationEventListener : public platform::Component, public platform::IClipListener {
 public:
  void Init(UIBaseView& owner);
  void OnClipEvent(std::string_view name, std::string_view argument) override;

  Action<> OnAnimationDoneCB;
  Action<std::string> OnCustomAnimationDoneCB;
  Action<> OnLevelRewardItemAnimationDoneCB;

 private:
  Ref<UIBaseView> view;
};

}  // namespace fern
