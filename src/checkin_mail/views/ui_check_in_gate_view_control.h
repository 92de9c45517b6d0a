#pragma once

#include <optional>

#include "base/geometry.h"
#include "core/bus/subscriptions.h"
#include "ui/core/ui_element.h"

namespace fern {

struct IsCanCheckInResultData;

// The daily check-in's button on a main screen: shown once check-in has opened for the player, with its red point
// while the web service says a day can be taken. A tap opens the check-in.
class UICheckInGateViewControl : public UIElement {
 public:
  explicit UICheckInGateViewControl(const Ref<Node>& node);

  // The owning screen opened or hid.
  void OnPanelOpen();
  void OnPanelClose();
  void SetObjShow();
  void SetRedPoint();
  // Zero without a button.
  Vec3 GetPosition() const;

 private:
  void OnBtnOpenClick();
  void OnCanCheckIn(std::optional<IsCanCheckInResultData> result);

  Subscriptions subscriptions;
};

}  // namespace fern
