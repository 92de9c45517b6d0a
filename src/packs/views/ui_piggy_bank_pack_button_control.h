#pragma once

#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The piggy bank's button on the new homeland: how much it holds, rolling up as stamina is spent, and how long it is
// still offered. It opens the bank's window.
class UIPiggyBankPackButtonControl : public UISystemShopButtonBaseControl {
 public:
  void Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) override;
  void OnPanelOpen() override;
  void OnPanelHide() override;
  void OnUpdate(float deltaTime) override;

 private:
  void OnClickButton();
  void SetDataMsg();
  void IsShowParSystemAndMax();
  void OnUseCurrency(int num, int64_t id);
  void UpDateFlexDesc(int count);
  void OnTimerRefresh(int packId, int count);
  Routine ShowFlexDesc();

  int maxValue = 0;
  float lastNum = -1;
  bool scroll = false;
  int currentNum = -1;
  float timer = 0;
  int flexShown = 0;
  Subscriptions whileShown;
};

}  // namespace fern
