/*
 * Drives the value pack's button from the open, close and refresh messages. An open for its pack
 * passes the opening time on and shows the node, with a countdown while the pack is unbought and
 * without one afterwards. The countdown's callbacks write the time on the button and send it on by
 * message; at zero they hide the button and close the window. The pack is looked up through the
 * player on each use, so no pointer to it outlives a change of player.
 */
#include "packs/views/ui_three_days_value_pack_button_control.h"

#include <cstdlib>

#include "ads_analytics/bi_event_helper.h"
#include "config/localization.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/views/ui_three_days_value_pack_view.h"
#include "persistence/player.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using Pack = SystemShop_ThreeDaysValuePack;

// Null without a player, a shop proxy or the pack itself, so the methods below test the result
// before using it.
Pack* ThreeDays() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->systemShopProxy ? player->systemShopProxy->systemShop_ThreeDaysValuePack.Get() : nullptr;
}

}  // namespace

// The schedule calls back into this object, so it must not outlive it.
UIThreeDaysValuePackButtonControl::~UIThreeDaysValuePackButtonControl() { StopCountdown(); }

void UIThreeDaysValuePackButtonControl::Init(const Ref<platform::Node>& gameobject,
                                             const std::string& buttonBelongsView) {
  UISystemShopButtonBaseControl::Init(gameobject, buttonBelongsView);
  // Initialize registers the listeners without setting this flag, and RefreshView then ignores its
  // message.
  m_ownInit = true;
}

void UIThreeDaysValuePackButtonControl::RegisterListener() {
  subscriptions.Clear();
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &UIThreeDaysValuePackButtonControl::SystemOpenFunc});
  subscriptions.Add(MSG_SYSTEM_CLOSE, {this, &UIThreeDaysValuePackButtonControl::SystemCloseFunc});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_THREE_DAYS_VALUE_REFRESH_VIEW,
                    {this, &UIThreeDaysValuePackButtonControl::RefreshView});
}

void UIThreeDaysValuePackButtonControl::UnregisterListener() { subscriptions.Clear(); }

void UIThreeDaysValuePackButtonControl::StopCountdown() {
  if (m_schedulerID > 0) Scheduler::GetInstance().Unschedule(m_schedulerID);
  m_schedulerID = -1;
}

void UIThreeDaysValuePackButtonControl::SystemOpenFunc(int systemID, int64_t openTimeStamp) {
  Pack* pack = ThreeDays();
  if (systemID != Pack::PackID_1 || !pack || !pack->TableData_1()) return;
  // The button serves only the level that was loaded when it was bound. Bound on level 3, it
  // ignores an open message that arrives on level 4; bound without a level (-1), it ignores them
  // all.
  if (m_levelID_Init == -1 || m_levelID_Init != CurrentLevelID() || !pack->ThreeDaysValuePackIsAvailable()) return;
  // The countdown below reads the opening time back from the pack, so the pack has to be told
  // first.
  pack->OpenThreeDaysValuePack(openTimeStamp);
  SetActive(m_gameobject, true);
  ShowRedPoint(pack->ShowRedPoint());
  if (pack->CheckAlreadyBuyOrNot()) {
    // Once bought, the pack must not run out: a timer left running would reach zero and hide the
    // button while days remain to be collected.
    StopCountdown();
    if (m_gameobject) SetActive(m_gameobject->Find("img_TimerBg"), false);
  } else {
    StarThreeDaysValuePackCD();
  }
  // A feature that has just opened shows its pack at once.
  if (std::llabs(TimeHelper::GetTimeStamp(false) - openTimeStamp) <= 3) OnClick();
}

void UIThreeDaysValuePackButtonControl::StarThreeDaysValuePackCD() {
  Pack* pack = ThreeDays();
  const UISystemShopTableData* row = pack ? pack->TableData_1() : nullptr;
  if (!row) return;
  if (pack->GetThreeDaysValuePackOpenTimeStamp() == 0) {
    SetActive(m_gameobject, false);
    return;
  }
  // Opened at 1000 with an EffectiveTime of 600, the pack has 500 left at 1100, and that number
  // becomes the schedule's count.
  const int64_t left =
      pack->GetThreeDaysValuePackOpenTimeStamp() + row->EffectiveTime - TimeHelper::GetTimeStamp(false);
  if (left <= 0) return;
  StopCountdown();
  m_schedulerID = Scheduler::GetInstance().Schedule(0, 1000, static_cast<int>(left),
                                                    {this, &UIThreeDaysValuePackButtonControl::SchedulerOverCB},
                                                    TimeType::LocalTimeIngorePause);
}

void UIThreeDaysValuePackButtonControl::SchedulerOverCB(int count) {
  if (count == 0) {
    m_schedulerID = -1;
    SetActive(m_gameobject, false);
    if (UIManager::GetInstance().PanelIsOpen(UIDefine::UIThreeDaysValuePackView))
      UIManager::GetInstance().Close(UIDefine::UIThreeDaysValuePackView);
    UICommonTools::GetInstance().ShowCommonTips(Localize("3日礼包系统飘字文字"));
    return;
  }
  if (m_gameobject) UIElement(m_gameobject).SetText("img_TimerBg/text_Timer", TimeHelper::GetHaveDayTimeFormat(count));
  // The window keeps no timer of its own; its presenter shows the time that this message carries.
  Notify(MSG_UI_SYSTEMSHOP_THREEDAYSVALUEPACK_TIMER, Pack::PackID_1, count);
}

void UIThreeDaysValuePackButtonControl::SystemCloseFunc(int systemID) {
  if (systemID == Pack::PackID_1) SetActive(m_gameobject, false);
}

void UIThreeDaysValuePackButtonControl::RefreshView() {
  Pack* pack = ThreeDays();
  if (!m_ownInit || !pack) return;
  ShowRedPoint(pack->ShowRedPoint());
  if (pack->CheckAlreadyBuyOrNot()) {
    // The purchase can come in the middle of the countdown, so the timer is stopped here too,
    // before it can reach zero and close the window.
    StopCountdown();
    if (m_gameobject) SetActive(m_gameobject->Find("img_TimerBg"), false);
  }
}

void UIThreeDaysValuePackButtonControl::OnClick() {
  Pack* pack = ThreeDays();
  if (!pack) return;
  if (const UISystemShopTableData* row = pack->TableData_1(); row && !row->appleShopID.empty())
    BIEventHelper::SendSystemPurchaseBIEvent(row->appleShopID, BI::StepOfBuySomething::打开系统界面);
  const Ptr<UIThreeDaysValuePackModel> model = Make<UIThreeDaysValuePackModel>();
  // The level is fixed when the window opens; the presenter passes it along with the goods that
  // are collected.
  model->levelIDOfPackLocated = CurrentLevelID();
  model->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UIThreeDaysValuePackView, model);
}

void UIThreeDaysValuePackButtonControl::OnPanelHide() {
  // The button and its countdown come back only through SystemOpenFunc, as nothing here reacts to
  // the panel opening.
  StopCountdown();
  SetActive(m_gameobject, false);
}

}  // namespace fern
