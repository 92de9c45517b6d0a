#pragma once

#include "core/bus/subscriptions.h"
#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

class UIShopRedPointsControl;

// The shop's button on a map's main screen: it shows once the shop opens, with a red point for goods that want a look,
// and opens the shop on the most urgent of them.
class UIShopButtonControl : public UISystemShopButtonBaseControl {
 public:
  UIShopButtonControl();
  ~UIShopButtonControl() override;

  void Init(const Ref<platform::Node>& gameobject, int systemOpenID, int tutorialID,
            const std::string& buttonBelongsView) override;
  void Release() override;
  void OnPanelOpen() override;
  void OnPanelHide() override;
  void OnUpdate(float deltaTime) override;

  void RefreshShopButtonRedPoints();
  // The page and goods that the shop opens on: the most urgent dot's, or the map's own page.
  std::pair<int, int> HandleShopSwitchTab();

 private:
  void OnClickOpen();
  void OnSystemOpen(int systemId, int64_t);
  void OnTutorialEvent(int tutorialId, bool show);
  void RefreshPassBuff();

  Ptr<UIShopRedPointsControl> m_shopRedPointsControl;
  bool m_isShowTutorial = false;
  float _timer = 0;
  Subscriptions subscriptions;
};

}  // namespace fern
