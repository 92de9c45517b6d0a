#pragma once

#include <string>

#include "core/bus/subscriptions.h"
#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The button of the three packs that are always on offer: it shows while its map has packs on offer, counts the
// 24-hour period down, opens the window once a day by itself, and binds its own click.
class UIPermanentThreePackButtonControl : public UISystemShopButtonBaseControl {
 public:
  void Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) override;
  void OnPanelOpen() override;
  void OnPanelHide() override;
  void OnClickButton();

 protected:
  void RegisterListener() override;
  void UnregisterListener() override;

 private:
  bool ShowButton(bool alreadyKnowSystemOpened) const;
  void Refresh(bool alreadyKnowSystemOpened);
  void OnSystemOpen(int systemId, int64_t openTime);
  void OnViewHide(const std::string& viewName);
  void OnPermanent3Packs_ViewNeedRefresh();
  void OnReceivedOpenViewMsg();
  void OnScheduleCallback(int seconds);
  void AutoPopUp();

  Ref<platform::Node> m_textTimer;
  Subscriptions subscriptions;
  Subscriptions whileOpen;
};

}  // namespace fern
