/*
 * Shows or hides the hint by switching its whole node on or off, as AdSystem decides. ShowOrNot
 * also stores the name of a view, and OnGoClick reads it later to get that view out of the way
 * before it asks AdSystem for the setting.
 */
#include "ads_analytics/ui_authorization_tips_button.h"

#include "ads_analytics/ad_system.h"
#include "core/logger.h"
#include "tasks/messages.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"

namespace fern {

void UIAuthorizationTipsButton::Start() {
  UIElement(&GetNode()).OnClick("btn_Go", {this, &UIAuthorizationTipsButton::OnGoClick});
}

void UIAuthorizationTipsButton::ShowOrNot(std::string_view owningViewName) {
  m_owningViewName = owningViewName;
  GetNode().SetActive(AdSystem::GetInstance().IsShowAuthorizationTipsButton());
}

void UIAuthorizationTipsButton::Hide() { GetNode().SetActive(false); }

void UIAuthorizationTipsButton::OnGoClick() {
  Logger::Log("@UIAuthorizationTipsButton Click Go Button !");
  UIManager& views = UIManager::GetInstance();
  // The task popup is not closed from here: it is told by message to hide, and only while it is
  // open.
  if (m_owningViewName != UIDefine::UITaskPopUpView) {
    views.Close(m_owningViewName);
  } else if (views.PanelIsOpen(m_owningViewName)) {
    Notify(MSG_TASK_NOTIFYTASK_HIDETASKPOPUPVIEW);
  }
  AdSystem::GetInstance().EvocationSetting();
}

}  // namespace fern
