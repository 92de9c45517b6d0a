/*
 * Runs a timed offer from its button: the opening message shows the button and starts a countdown,
 * each tick passes the remaining time on, and the end is announced as a close message. This class
 * listens to that same message, so an offer that runs out and one closed from elsewhere both end
 * in SystemCloseFunc, where packs ready to collect are paid. RegisterListener must therefore have
 * been called for the payout at expiry to happen here.
 */
#include "packs/views/ui_buy_three_get_one_free_pack_button_control.h"

#include <cstdlib>
#include <vector>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "packs/views/ui_buy_three_get_one_free_pack_view.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "shop/grant_save.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kHomeland = 9999;

// Null while there is no player, no shop proxy or no such offer, so the caller checks the result
// before using it.
SystemShop_BuyThreeGetOneFreePack* Offer() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->systemShopProxy ? player->systemShopProxy->systemShop_BuyThreeGetOneFreePack.Get() : nullptr;
}

}  // namespace

void UIBuyThreeGetOneFreePackButtonControl::Init(const Ref<platform::Node>& gameobject,
                                                 const std::string& buttonBelongsView) {
  UISystemShopButtonBaseControl::Init(gameobject, buttonBelongsView);
}

void UIBuyThreeGetOneFreePackButtonControl::RegisterListener() {
  // Clearing first makes a repeated call harmless: without it both handlers could be subscribed
  // twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &UIBuyThreeGetOneFreePackButtonControl::SystemOpenFunc});
  subscriptions.Add(MSG_SYSTEM_CLOSE, {this, &UIBuyThreeGetOneFreePackButtonControl::SystemCloseFunc});
}

void UIBuyThreeGetOneFreePackButtonControl::UnregisterListener() { subscriptions.Clear(); }

void UIBuyThreeGetOneFreePackButtonControl::ShowButton(bool show) { SetActive(m_gameobject, show); }

void UIBuyThreeGetOneFreePackButtonControl::OnPanelHide() { ShowButton(false); }

void UIBuyThreeGetOneFreePackButtonControl::SystemOpenFunc(int systemId, int64_t openTimeStamp) {
  // Only the button of the map the player is on reacts, and one whose map id is still -1 never
  // does.
  if (systemId != SystemOpenID || m_levelID_Init == -1 || m_levelID_Init != CurrentLevelID()) return;
  const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(SystemOpenID);
  const int64_t now = TimeHelper::GetTimeStamp(false);
  if (row && row->groupID == SystemShop_BuyThreeGetOneFreePack::GroupID) {
    // Stored before any TimeOut below, because TimeOut announces the close under this id and
    // SystemCloseFunc ignores ids other than SystemOpenID.
    m_systemID = SystemOpenID;
    // With an EffectiveTime of 3600 and an opening 600 ago, the countdown gets the remaining 3000.
    // At exactly 3600 elapsed the offer already counts as over, since the test is strictly less.
    const int64_t elapsed = now - openTimeStamp;
    if (elapsed < 0) {
      TimeOut();
    } else if (elapsed < row->EffectiveTime) {
      ShowButton(true);
      Scheduler::GetInstance().Schedule(0, 1000, static_cast<int>(row->EffectiveTime - elapsed),
                                        {this, &UIBuyThreeGetOneFreePackButtonControl::ScheduleCallback},
                                        TimeType::LocalTimeIngorePause);
    } else {
      TimeOut();
    }
  }
  // An offer opened within 3 of the current time stamp brings up its window by itself; one whose
  // stamp is 600 old only gets its button back.
  if (std::llabs(now - openTimeStamp) <= 3) OnClickBtn();
}

void UIBuyThreeGetOneFreePackButtonControl::ScheduleCallback(int left) {
  // The tick with 0 left ends the offer, and through the close message also triggers the payout,
  // so it must not be treated as an ordinary text update.
  if (left != 0)
    SetTimerStr(TimeHelper::GetHaveDayTimeFormat(left));
  else
    TimeOut();
}

void UIBuyThreeGetOneFreePackButtonControl::SetTimerStr(const std::string& text) {
  if (m_gameobject)
    if (const Ref<platform::Node> timer = m_gameobject->Find("img_TimerBg/text_Timer");
        timer && timer->ActiveInHierarchy())
      UIElement(timer).SetText("", text);
  // Outside the condition on purpose of reach: listeners get the text even when the button or its
  // label is hidden, so their timers do not depend on this one being visible.
  Notify(MSG_UI_SYSTEMSHOP_THREE_ONE_TIMER, text);
}

void UIBuyThreeGetOneFreePackButtonControl::TimeOut() {
  ShowButton(false);
  Notify(MSG_SYSTEM_CLOSE, m_systemID);
}

// However the offer ends, a free pack that is ready is paid.
void UIBuyThreeGetOneFreePackButtonControl::SystemCloseFunc(int systemId) {
  if (systemId != SystemOpenID) return;
  ShowButton(false);
  UIManager::GetInstance().Close(UIDefine::UIBuyThreeGetOneFreePackView);
  UISystemShopControl& control = UISystemShopControl::GetInstance();
  const UISystemShopTableData* offer = control.GetUISystemShopTableData(SystemOpenID);
  SystemShop_BuyThreeGetOneFreePack* logic = Offer();
  // The window is closed before this check, so it goes away even if the offer belongs to another
  // group or its logic is not there; only the payout is skipped.
  if (!offer || offer->groupID != SystemShop_BuyThreeGetOneFreePack::GroupID || !logic) return;
  bool paid = false;
  for (const int id : control.GetUISystemShopIDsByGroupID(SystemShop_BuyThreeGetOneFreePack::GroupID)) {
    const UISystemShopTableData* row = control.GetUISystemShopTableData(id);
    // Both conditions must hold: the row has unlockType 2 and its button is at Collect. A pack not
    // yet earned or in any other state is passed over.
    if (!row || row->unlockType != 2 ||
        logic->GetBuyButtonState(id) != SystemShop_BuyThreeGetOneFreePack::eBuyButtonState::Collect)
      continue;
    Send(*row);
    // Marks the pack as taken right after its goods are given, within the same pass, so that a
    // later close message should not find it at Collect again.
    logic->CollectOnceTime(row->groupID, row->systemID);
    paid = true;
  }
  // As when the player takes it: the goods and the mark that they were taken go to the disk together.
  if (paid) SaveTablesNow({GameConstants::STORAGE_TABLE_SYSTEM_SHOP, GameConstants::STORAGE_TABLE_MAIL}, true);
}

void UIBuyThreeGetOneFreePackButtonControl::Send(const UISystemShopTableData& row) const {
  // The second argument tells whether the player is still on the map this button was made for, as
  // the offer may end while they are elsewhere.
  GiveBuyThreeGetOneFreeGoods(row, CurrentLevelID() == m_levelID_Init, kHomeland, BI::ObtainPath::普通商店);
}

void UIBuyThreeGetOneFreePackButtonControl::OnClickBtn() {
  const Ptr<UIBuyThreeGetOneFreePackModel> model = Make<UIBuyThreeGetOneFreePackModel>();
  model->levelIDOfPackLocated = CurrentLevelID();
  model->toCache = true;
  // The opening is counted against the first of the permanent three packs on offer on this map, if any shows.
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (SystemShop_PermanentThreePacks* packs =
          player && player->systemShopProxy ? player->systemShopProxy->systemShop_PermanentThreePacks.Get() : nullptr) {
    // The list may be empty, so it is checked before its first entry is read. Any gap on the way,
    // from the player to the table row, skips just the analytics record, and the window opens
    // regardless.
    const std::vector<int>& showing = packs->GetShowingPackIDs(CurrentLevelID());
    if (!showing.empty())
      if (const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(showing[0]))
        BIEventHelper::SendSystemPurchaseBIEvent(row->appleShopID, BI::StepOfBuySomething::打开系统界面);
  }
  UIManager::GetInstance().Open(UIDefine::UIBuyThreeGetOneFreePackView, model);
}

}  // namespace fern
