#pragma once

#include "core/bus/subscriptions.h"
#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

struct UISystemShopTableData;

// The button of buy-three-get-one-free: it shows while the offer runs, with its countdown; when the offer ends, a free
// pack that is ready is granted without a tap.
class UIBuyThreeGetOneFreePackButtonControl : public UISystemShopButtonBaseControl {
 public:
  static constexpr int SystemOpenID = 107;

  void Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) override;
  void OnPanelHide() override;
  void OnClickBtn();
  void ShowButton(bool show);
  // Grants a pack's goods, on the button's map or into the homeland's mailbox.
  void Send(const UISystemShopTableData& row) const;

 protected:
  void RegisterListener() override;
  void UnregisterListener() override;

 private:
  void SystemOpenFunc(int systemId, int64_t openTimeStamp);
  void SystemCloseFunc(int systemId);
  void TimeOut();
  void ScheduleCallback(int left);
  void SetTimerStr(const std::string& text);

  int m_systemID = 0;
  Subscriptions subscriptions;
};

}  // namespace fern
