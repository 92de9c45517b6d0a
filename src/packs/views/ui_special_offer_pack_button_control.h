#pragma once

#include <cstdint>
#include <string>

#include "core/bus/subscriptions.h"
#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The button of the special offer: it shows on its map while the offer runs, counts its time down, and opens the
// window as the offer begins; it binds its own click.
class UISpecialOfferPackButtonControl : public UISystemShopButtonBaseControl {
 public:
  void Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) override;
  void OnPanelOpen() override {}
  void OnOpenAnimationDone() override {}
  void OnPanelHide() override;
  void OnClickButton();

 protected:
  void RegisterListener() override;
  void UnregisterListener() override;

 private:
  void SystemOpenFunc(int systemId, int64_t openTimeStamp);
  void SystemCloseFunc(int systemId);
  void OnTimerCB(int seconds);

  Ref<platform::Node> m_textTimer;
  Subscriptions subscriptions;
};

}  // namespace fern
