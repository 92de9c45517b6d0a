#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/bus/subscriptions.h"
#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

class PlaySpineAnimationOnUI;
class UIArrowControl;
namespace platform {
class Button;
}

// The button of a feature that opens for a while (the newbie pack, the lucky rainbows): it shows on the homeland from
// the feature's opening, counts its time down and closes the feature when it is over, and lets a guide point at it.
class UISystemShopButtonControl : public UISystemShopButtonBaseControl {
 public:
  using UISystemShopButtonBaseControl::Init;
  void Init(const Ref<platform::Node>& gameobject, int systemOpenID, int tutorialID,
            const std::string& buttonBelongsView) override;
  void Release() override;
  void OnOpenAnimationDone() override {}
  void OnPanelHide() override;

  void ShowNewbieBtn(int systemID);
  void HideNewBieBtn(int systemID);

  // The feature's length in seconds, from "table_system"; none when it is not a number.
  static std::optional<int64_t> Duration(int systemID);

 protected:
  void RegisterListener() override;
  void UnregisterListener() override;

 private:
  void TutorialEndFunc(int tutorialID, bool show);
  void SystemOpenFunc(int systemID, int64_t openTime);
  void ScheduleCallback(int left);
  void SetTimerStr(const std::string& text);
  void TimeOut(int systemID);
  void SystemCloseFunc(int systemID);
  void OnButtonClickFunc();
  void StopTimer();

  Ref<platform::Node> m_textTimer;
  Ref<PlaySpineAnimationOnUI> m_playSpineAnimationOnUI;
  Ref<UIArrowControl> m_arrowControl;
  Ref<platform::Button> m_button;
  bool m_isShowTutorial = false;
  int m_schedulerID = -1;
  Subscriptions subscriptions;
};

}  // namespace fern
