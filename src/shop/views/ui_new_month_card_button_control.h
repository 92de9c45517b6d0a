#pragma once

#include "core/bus/subscriptions.h"
#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The new monthly card's button on the new homeland's main screen: it shows once the cards open, with a red dot while
// a running card has today's reward to take, and opens the card window.
class UINewMonthCardButtonControl : public UISystemShopButtonBaseControl {
 public:
  void Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) override;
  void Release() override;
  void OnPanelOpen() override;
  void OnPanelHide() override;

 private:
  void Refresh();

  Subscriptions whileShown;
};

}  // namespace fern
