#pragma once

#include "core/bus/subscriptions.h"
#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

struct UISystemShopTableData;

// The activity stamina shop's button on the activity's main screen: it shows while the activity's stamina pack of the
// day is unbought, counts down to the day's end, and opens the pack's window.
class UIActivityPhysicalShopButtonControl : public UISystemShopButtonBaseControl {
 public:
  void Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) override;
  void OnPanelOpen() override;
  void OnPanelHide() override;
  void Refresh();
  void CountdownFunc(int seconds);
  bool RefreshIcon();
  void OnClick();
  void BuyOnceTime(int) { Refresh(); }

 private:
  int m_systemShopID = 0;
  const UISystemShopTableData* m_systemShopTableData = nullptr;
  bool m_boundOnce = false;
  Subscriptions whileShown;
};

}  // namespace fern
