/*
 * Holds the controls behind the home level panel's buttons and answers the taps on settings, mail
 * and the head icon. The view makes it in its OnCtor and hands it the button nodes while loading,
 * through the five setters that take a node. On opening, the view calls RequestData, then
 * OnPanelOpen, then OnMailInfoChanged; on hiding it calls OnPanelHide.
 */
#pragma once

#include <cstdint>
#include "base/geometry.h"
#include "base/routine.h"
#include "ui/core/ui_base_presenter.h"

namespace fern {

class UICheckInGateViewControl;
class UICloudSaveMarkControl;
class UIHeroicPlayerLevelView;
class UIMainRightBtnMsgControl;
class UIMonthlyCardButtonControl;
namespace platform {
class Node;
}

// The home level panel's buttons and red points, and its refresh when the score changes without a flight.
class UIHeroicPlayerLevelPresenter : public UIPresenter<UIHeroicPlayerLevelView> {
 public:
  // The tutorial step that points at the head icon.
  static constexpr int DirectingHeadIcon_Tutorial_Event_ID = 1018;

  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  void RequestData() override;

  void OnBindAccount();
  void OnPanelOpen();
  void OnPanelHide();
  void OnSettingBtnClick();
  void OnMailBtnClick();
  void SetSettingMsgControl(const Ref<platform::Node>& button);
  void SetMailMsgControl(const Ref<platform::Node>& button);
  // Takes no argument, as it serves two callers: the view's opening and the mail message that the
  // view listens to while it is open.
  void OnMailInfoChanged();
  void SetMonthlyCard(const Ref<platform::Node>& button);
  void SetCheckIn(const Ref<platform::Node>& button);
  void SetCloudSave(const Ref<platform::Node>& button);
  Vec3 GetCheckInBtnPos() const;
  void OnClickHeadIcon();
  void OnClickHeadIconBtn_Tutorial();
  void TutorialHandleFunc(int tutorialID, bool isShow);
  void OnScoreAdded(int64_t type, int value);

 private:
  Routine RefreshNextFrame();

  UIHeroicPlayerLevelView* m_view = nullptr;
  Ptr<UIMainRightBtnMsgControl> m_mailMsgControl;
  Ptr<UIMainRightBtnMsgControl> m_settingMsgControl;
  Ptr<UIMonthlyCardButtonControl> m_uiMonthlyCardButtonControl;
  Ptr<UICloudSaveMarkControl> m_uiCloudSaveMarkControl;
  Ptr<UICheckInGateViewControl> checkInGateViewControl;
  bool m_isShowTutorial = false;
};

}  // namespace fern
