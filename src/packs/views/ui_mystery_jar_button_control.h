#pragma once

#include <string>

#include "core/bus/subscriptions.h"
#include "packs/activity_shop_proxy.h"
#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The homeland's button of a mystery jar held on the homeland: it shows while such an activity runs, starts and stops
// the jar's timer as the activity and the homeland come and go, carries the jar's red dot and opens the jar.
class UIMysteryJarButtonControl : public UISystemShopButtonBaseControl {
 public:
  using UISystemShopButtonBaseControl::Init;
  void Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) override;
  void Release() override;
  void OnPanelOpen() override {}
  void OnPanelHide() override {}
  void OnUpdate(float deltaTime) override;

  void OnClick();

 protected:
  void RegisterListener() override;
  void UnregisterListener() override;

 private:
  void MysteryJarIconShowRedPointFunc(bool show);
  void ExitGameState(int stateId, int levelId);
  void StopShowing();

  Ref<platform::Node> m_goJarRedPoint;
  UIMysteryJarData data;
  int m_showingActivityID = -1;
  Subscriptions subscriptions;
};

}  // namespace fern
