#pragma once

#include "core/bus/subscriptions.h"
#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The button of the three-days value pack: it shows once its feature opens on this map, with a red dot while there is
// something to buy or collect and a countdown until it is bought.
class UIThreeDaysValuePackButtonControl : public UISystemShopButtonBaseControl {
 public:
  ~UIThreeDaysValuePackButtonControl() override;

  void Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) override;
  void OnPanelHide() override;
  void OnClick();

 protected:
  void RegisterListener() override;
  void UnregisterListener() override;

 private:
  void SystemOpenFunc(int systemID, int64_t openTimeStamp);
  void SystemCloseFunc(int systemID);
  void RefreshView();
  void StarThreeDaysValuePackCD();
  void SchedulerOverCB(int count);
  void StopCountdown();

  bool m_ownInit = false;
  int m_schedulerID = -1;
  Subscriptions subscriptions;
};

}  // namespace fern
