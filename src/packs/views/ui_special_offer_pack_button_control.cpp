/*
 * Shows, hides and times the special offer's button as system messages arrive. RegisterListener
 * ties the open, close and timer messages to their handlers, and UnregisterListener drops them
 * together. The open handler can also open the offer's window by itself, through the same
 * OnClickButton that a tap uses.
 */
#include "packs/views/ui_special_offer_pack_button_control.h"

#include <cstdlib>

#include "ads_analytics/bi_event_helper.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/system_shop_special_offer_pack.h"
#include "packs/ui_special_offer_data.h"
#include "platform/widgets/button.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {

using Offer = SystemShop_SpecialOfferPack;

void UISpecialOfferPackButtonControl::Init(const Ref<platform::Node>& gameobject,
                                           const std::string& buttonBelongsView) {
  // A repeated Init returns before the child lookups and the click binding.
  if (m_alreadyInit) return;
  UISystemShopButtonBaseControl::Init(gameobject, buttonBelongsView);
  if (!m_gameobject) return;
  m_goRedPoint = m_gameobject->Find("RedPoint");
  m_textTimer = m_gameobject->Find("img_TimerBg/text_Timer");
  if (const Ref<platform::Button> button = m_gameobject->GetComponent<platform::Button>()) {
    // Earlier click handlers are removed, so one tap opens the window once.
    button->onClick.Clear();
    button->onClick.Add({this, &UISpecialOfferPackButtonControl::OnClickButton});
  }
}

void UISpecialOfferPackButtonControl::RegisterListener() {
  subscriptions.Clear();
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &UISpecialOfferPackButtonControl::SystemOpenFunc});
  subscriptions.Add(MSG_SYSTEM_CLOSE, {this, &UISpecialOfferPackButtonControl::SystemCloseFunc});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_SPECIALOFFER_TIMER, {this, &UISpecialOfferPackButtonControl::OnTimerCB});
}

void UISpecialOfferPackButtonControl::UnregisterListener() { subscriptions.Clear(); }

void UISpecialOfferPackButtonControl::OnPanelHide() { SetActive(m_gameobject, false); }

void UISpecialOfferPackButtonControl::OnClickButton() {
  Logger::Log("UISpecialOfferPackButtonControl.OnClickButton()");
  const Ptr<UIModel> model = Make<UIModel>();
  model->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UISpecialOfferView, model);
}

// An offer that has just begun opens its window at once; one that was already running only shows its button.
void UISpecialOfferPackButtonControl::SystemOpenFunc(int systemId, int64_t openTimeStamp) {
  // A button set up for another map ignores the opening and stays as it was.
  if (systemId != Offer::SystemID || m_levelID_Init != CurrentLevelID()) return;
  SetActive(m_gameobject, true);
  const int64_t now = TimeHelper::GetTimeStamp(false);
  Logger::Log("UISpecialOfferPackButtonControl.SystemOpenFunc()", systemId, openTimeStamp, now);
  // The distance counts in both directions, so a clock slightly behind the opening still
  // qualifies. For an opening at 1000, a now of 997 or 1003 opens the window, while 1004 just
  // leaves the button showing.
  if (std::llabs(now - openTimeStamp) <= 3) OnClickButton();
  BIEventHelper::SendSystemPurchaseBIEvent(Offer::TableData().GetFirstAppleShopID(),
                                           BI::StepOfBuySomething::系统入口展示);
}

void UISpecialOfferPackButtonControl::SystemCloseFunc(int systemId) {
  // Closing does not ask for the map: hiding is right wherever the button belongs.
  if (systemId == Offer::SystemID) SetActive(m_gameobject, false);
}

// Writes the time left and nothing else; visibility is left to the open and close messages and to
// OnPanelHide.
void UISpecialOfferPackButtonControl::OnTimerCB(int seconds) {
  if (m_textTimer) UIElement(m_textTimer).SetText("", TimeHelper::GetHaveDayTimeFormat(seconds));
}

}  // namespace fern
