/*
 * Handles a pack that is bought once and collected in three parts on successive local days. A
 * purchase message for the group stores the time of purchase, and from that time, the clock and
 * the collected marks GetPackItemStatus works out each part's state on demand, so no timer is
 * needed to unlock a day. CollectValuePack only sets the mark and SendAward only hands out the
 * goods, so a caller needs both. The state lives in the proxy's saved record.
 */
#include "packs/system_shop_three_days_value_pack.h"

#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_control.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/time/time_helper.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

int64_t Now() { return TimeHelper::GetTimeStamp(false); }

// 00:00:01 of the local day of a moment.
int64_t DayStart(int64_t unixSeconds) {
  platform::CivilTime day = platform::Clock::ToLocal(unixSeconds);
  day.hour = day.minute = 0;
  day.second = 1;
  return platform::Clock::FromLocal(day);
}

// That many local days later, at the same time of day.
int64_t DaysLater(int64_t unixSeconds, int days) {
  // The days are added to the local calendar time, not to the Unix time. When the clocks go
  // forward overnight, 00:00:01 still becomes 00:00:01 of the next day, where adding 86400 Unix
  // seconds would give 01:00:01.
  platform::CivilTime day = platform::Clock::ToLocal(unixSeconds);
  const platform::CivilTime moved = platform::CivilTime::FromSeconds(day.ToSeconds() + int64_t{days} * 86400);
  return platform::Clock::FromLocal(moved);
}

}  // namespace

ThreeDaysValuePackData::ThreeDaysValuePackData() {
  // All three days are entered as not collected, because ThreeDaysValuePackIsAvailable walks the
  // entries: with an empty dictionary a bought pack would look fully collected.
  for (int day = 0; day < 3; ++day) StatusDic.Add(day, 0);
}

void ThreeDaysValuePackData::ListFields(FieldList& fields) {
  fields.Add("StatusDic", StatusDic);
  fields.Add("BuyTime_TimeStamp", BuyTime_TimeStamp);
  fields.Add("StartShow_TimeStamp", StartShow_TimeStamp);
}

SystemShop_ThreeDaysValuePack::SystemShop_ThreeDaysValuePack(SystemShopProxy& proxy) : proxy(proxy) {}

ThreeDaysValuePackData& SystemShop_ThreeDaysValuePack::Data() const {
  Ptr<ThreeDaysValuePackData>& record = proxy.Data().ThreeDaysValuePackData;
  // Creates the record on first use, so the reference is valid even when the proxy holds none.
  if (!record) record = Make<ThreeDaysValuePackData>();
  return *record;
}

void SystemShop_ThreeDaysValuePack::RegisterEvent() {
  subscriptions.Clear();
  subscriptions.Add(MSG_UI_SYSTEMSHOP_BUY_SUCCESS, {this, &SystemShop_ThreeDaysValuePack::SystemShopBuySuccessFunc});
}

void SystemShop_ThreeDaysValuePack::UnregisterEvent() { subscriptions.Clear(); }

const UISystemShopTableData* SystemShop_ThreeDaysValuePack::TableData_1() {
  // The row is looked up once and kept; a failed lookup leaves null and is tried again on the next
  // call.
  if (!tableData_1) tableData_1 = UISystemShopControl::GetInstance().GetUISystemShopTableData(PackID_1);
  return tableData_1;
}

void SystemShop_ThreeDaysValuePack::SystemShopBuySuccessFunc(int systemShopID) {
  const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(systemShopID);
  // Purchases of all kinds arrive here, and the group picks out those of this pack.
  if (row && row->groupID == GroupID) BuyValuePack3Days();
}

bool SystemShop_ThreeDaysValuePack::BuyValuePack3Days() {
  // A second purchase message must not move the time of purchase, since the dates of all three
  // days hang on it.
  if (CheckAlreadyBuyOrNot()) return false;
  Data().BuyTime_TimeStamp = Now();
  proxy.SaveData();
  return true;
}

// Returns true only for the call that sets the mark, so a caller can grant the goods once. Only
// the mark is looked at here; whether the day has come is answered by GetPackItemStatus.
bool SystemShop_ThreeDaysValuePack::CollectValuePack(int index) {
  // A reference into the record, so the assignment below changes the saved state itself.
  int& status = Data().StatusDic.GetOrAdd(index);
  if (status == 1) return false;
  status = 1;
  proxy.SaveData();
  Notify(MSG_UI_SYSTEMSHOP_THREE_DAYS_VALUE_REFRESH_VIEW);
  return true;
}

bool SystemShop_ThreeDaysValuePack::CheckAlreadyBuyOrNot() const { return Data().BuyTime_TimeStamp > 0; }

// Bought on a Monday at 22:00, day 0 opens at once, day 1 on Tuesday at 00:00:01, only two hours
// later, and day 2 on Wednesday at 00:00:01. Before the purchase all three are locked.
std::array<SystemShop_ThreeDaysValuePack::CollectStatus, 3> SystemShop_ThreeDaysValuePack::GetPackItemStatus() const {
  std::array<CollectStatus, 3> statuses{CollectStatus::Locked, CollectStatus::Locked, CollectStatus::Locked};
  const ThreeDaysValuePackData& data = Data();
  if (!CheckAlreadyBuyOrNot()) return statuses;
  const int64_t now = Now();
  const int64_t first = DayStart(data.BuyTime_TimeStamp);
  for (int day = 0; day < 3; ++day) {
    // The first test matters because the start of the day lies before the purchase: a clock set
    // back to earlier that day would otherwise pass for day 0.
    if (now < data.BuyTime_TimeStamp || now < DaysLater(first, day)) continue;
    statuses[day] = data.StatusDic.GetOr(day, 0) == 1 ? CollectStatus::AlreadyCollect : CollectStatus::CanCollect;
  }
  return statuses;
}

bool SystemShop_ThreeDaysValuePack::CanCollectAnyOne() const {
  for (const CollectStatus status : GetPackItemStatus())
    if (status == CollectStatus::CanCollect) return true;
  return false;
}

// Lit until the pack is bought, then only while a day waits to be collected.
bool SystemShop_ThreeDaysValuePack::ShowRedPoint() const { return !CheckAlreadyBuyOrNot() || CanCollectAnyOne(); }

// Two rules apply. Before the purchase the offer lasts EffectiveTime seconds from its first
// showing, so a start of 1000 and 600 seconds end it at 1600, and one not yet shown is available.
// After the purchase time no longer counts: the pack stays until no day is left uncollected.
bool SystemShop_ThreeDaysValuePack::ThreeDaysValuePackIsAvailable() {
  const UISystemShopTableData* row = TableData_1();
  if (!row) return false;
  const ThreeDaysValuePackData& data = Data();
  if (!CheckAlreadyBuyOrNot())
    return data.StartShow_TimeStamp <= 0 || Now() < data.StartShow_TimeStamp + row->EffectiveTime;
  for (const auto& [day, status] : data.StatusDic)
    if (status == 0) return true;
  return false;
}

void SystemShop_ThreeDaysValuePack::OpenThreeDaysValuePack(int64_t timeStamp) {
  // Only the first showing counts, so opening the window again does not prolong the offer.
  if (Data().StartShow_TimeStamp == 0) Data().StartShow_TimeStamp = timeStamp;
}

int64_t SystemShop_ThreeDaysValuePack::GetThreeDaysValuePackOpenTimeStamp() const { return Data().StartShow_TimeStamp; }

void SystemShop_ThreeDaysValuePack::OnRealTimeChanged() {
  // A corrected clock can bring a day due or lock it again, so the window is asked to read the
  // states afresh.
  if (ThreeDaysValuePackIsAvailable()) Notify(MSG_UI_SYSTEMSHOP_THREE_DAYS_VALUE_REFRESH_VIEW);
}

// Grants without looking at the collected marks.
void SystemShop_ThreeDaysValuePack::SendAward(int index, int levelIDOfPackLocated) const {
  if (index < 0 || index > 2) return;
  // The three days use consecutive pack IDs: index 0 reads row 111, index 1 row 112 and index 2
  // row 113.
  const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(PackID_1 + index);
  if (!row) return;
  for (const UISystemShopGoodsTableData& goods : row->goodsList) {
    switch (goods.goodsType) {
      case 1:
      case 524288:
        // Goods that lie on a map can be dropped only on the level now open. If the player has
        // moved to another level, they are mailed to the one the pack belongs to.
        if (UISystemShopControl::GetInstance().CurrentLevelID() == levelIDOfPackLocated) {
          DropEntityData drop(-1, 1, Cell{0}, -1, -1);
          drop.DropItem(goods.goodsType, goods.idOrNumber, goods.quantity);
          Notify(MSG_DROP_ITEM_EVENT, drop);
        } else if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost) {
          if (goods.goodsType == 524288)
            mail->SendMailBySprite(levelIDOfPackLocated, goods.idOrNumber, goods.goodsType, goods.quantity,
                                   MailPostData::GetMailBundleID(), 1);
          else
            mail->SendMailByArticle(levelIDOfPackLocated, goods.idOrNumber, goods.quantity,
                                    MailPostData::GetMailBundleID(), 1);
        }
        break;
      case 1000:
      case 1001:
      case 1002:
      case 1009:
      case 1015:
        Logger::Log("SystemShop_ThreeDaysValuePack.SendAward() day", index, "goods", goods.goodsType, goods.quantity);
        // These types are amounts added to the player's balance, so they do not depend on the
        // level.
        CoinHelper::OperationNumber(goods.goodsType, goods.quantity, MonitorOperation::Plus, BI::ObtainPath::充值);
        break;
      case 1016:
        if (const Ptr<Player>& player = GameServer::GetInstance().player; player && player->workerControl)
          player->workerControl->AddExtraWorker();
        break;
      default: break;
    }
  }
}

}  // namespace fern
