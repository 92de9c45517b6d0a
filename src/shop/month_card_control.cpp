#include "shop/month_card_control.h"

#include <algorithm>

#include "ads_analytics/obtain_path.h"
#include "base/parse.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/time/realtime.h"
#include "core/time/scheduler.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/app/clock.h"
#include "shop/messages.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "shop/shop_monthly_card_model.h"

namespace fern {
namespace {

constexpr int64_t kDay = 86400;

// The Unix seconds of the local midnight that begins the day of a moment, in the device's own time zone.
int64_t LocalMidnight(int64_t unixSeconds) {
  platform::CivilTime day = platform::Clock::ToLocal(unixSeconds);
  day.hour = day.minute = day.second = 0;
  return platform::Clock::FromLocal(day);
}

int64_t NextLocalMidnight(int64_t unixSeconds) {
  platform::CivilTime day = platform::Clock::ToLocal(unixSeconds);
  day = platform::CivilTime::FromSeconds(platform::CivilTime{day.year, day.month, day.day}.ToSeconds() + kDay);
  return platform::Clock::FromLocal(day);
}

int LocalDate(int64_t unixSeconds) { return platform::Clock::ToLocal(unixSeconds).DateNumber(); }

// Local calendar days from one moment to a later one.
int64_t DaysBetween(int64_t from, int64_t to) {
  const auto dayOf = [](int64_t moment) {
    const platform::CivilTime local = platform::Clock::ToLocal(moment);
    return platform::CivilTime{local.year, local.month, local.day}.ToSeconds() / kDay;
  };
  return dayOf(to) - dayOf(from);
}

}  // namespace

MonthCardTableData MonthCardTableData::Read() {
  MonthCardTableData table;
  OrderedMap<int, MonthCardItemTableData>& datas = table.datas;
  for (const TableRow& row : TableRow::All(tableName)) {
    MonthCardItemTableData card;
    card.MonthlyCardId = TryParseInt(row.IdText()).value_or(0);
    if (datas.Contains(card.MonthlyCardId)) continue;
    card.CollectionDays = row.Int("CollectionDays", 0);
    card.RewardIcon = row.Int("RewardIcon", 0);
    card.FirstRewardId = row.Int("FirstRewardID", 0);
    card.FirstRewardNum = row.Int("FirstRewardNum", 0);
    card.EveryRewardId = row.Int("EverydayRewardID", 0);
    card.EveryRewardNum = row.Int("EverydayRewardNum", 0);
    card.Price = row.Float("Price", 0);
    card.Discount = row.Float("Discount", 0);
    card.AppleId = row.Text("AppleID");
    card.MonthlyCardNameKey = row.Text("MonthlyCardNameKey");
    datas.Add(card.MonthlyCardId, card);
  }
  return table;
}

void MonthCardControlData::ListFields(FieldList& fields) {
  fields.Add("IsOpen", IsOpen);
  fields.Add("monthDatas", monthDatas);
  fields.Add("pendingCards", pendingCards);
}

MonthCardControl::MonthCardControl() = default;

MonthCardControl::~MonthCardControl() { Scheduler::GetInstance().Unschedule(std::exchange(schedulerId, -1)); }

// The device's clock as a true Unix stamp, so that local days turn at the device's own midnight in every zone.
std::optional<int64_t> MonthCardControl::TrustedNow() {
  const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime;
  if (!realtime || !realtime->Valid()) return std::nullopt;
  return platform::Clock::UnixSeconds();
}

// Loading.

// The table is read as the account's data loads, when the tables are in.
void MonthCardControl::FirstCreateData() {
  tableData = MonthCardTableData::Read();
  AddMissingCards();
  CheckMonthCards();
}

void MonthCardControl::OnLoadData() {
  tableData = MonthCardTableData::Read();
  AddMissingCards();
  CheckMonthCards();
}

// Records of cards that have left the table stay stored.
void MonthCardControl::AddMissingCards() {
  for (const auto& [id, row] : tableData.datas) {
    if (data->monthDatas.Contains(id)) continue;
    const Ptr<ShopMonthlyCardModel> card = Make<ShopMonthlyCardModel>();
    DefaultMonthlyModel(*card, id);
    data->monthDatas.Add(id, card);
  }
}

void MonthCardControl::DefaultMonthlyModel(ShopMonthlyCardModel& card, int cardId) const {
  const MonthCardItemTableData* row = tableData.GetData(cardId);
  if (!row) return;
  card.goodsId = cardId;
  card.monthlyCardStatus = ShopMonthlyCardModel::NOT_BUY;
  card.alreadyCollectionTimes = 0;
  card.totleCollectionTimes = row->CollectionDays;
  card.currentCanCollectionTimes = row->CollectionDays;
  card.startCollectTimeStamp = 0;
  card.lastCollectionTimeStamp = 0;
}

void MonthCardControl::RegisterEvent() {
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &MonthCardControl::OnSystemOpen});
  if (const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime)
    realtime->AddInfomationChangeListener({this, &MonthCardControl::OnClockChanged});
}

void MonthCardControl::UnregisterEvent() {
  subscriptions.Clear();
  if (const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime)
    realtime->RemoveInfomationChangeListener({this, &MonthCardControl::OnClockChanged});
  Scheduler::GetInstance().Unschedule(std::exchange(schedulerId, -1));
}

void MonthCardControl::OnSystemOpen(int systemId, int64_t) {
  if (systemId != MonthCardSystemOpenid || data->IsOpen) return;
  data->IsOpen = true;
  Save();
}

// A clock that has come to be trusted starts what was paid for meanwhile, and takes the day's look that it missed.
void MonthCardControl::OnClockChanged(bool valid, int64_t) {
  if (!valid) return;
  GrantPending();
  CheckMonthCards();
}

// The day's look.

void MonthCardControl::CheckMonthCards() {
  if (IsCheck) return;
  const std::optional<int64_t> now = TrustedNow();
  if (!now) return;
  IsCheck = true;
  GrantPending();
  for (const auto& [id, card] : data->monthDatas) {
    if (!card || card->monthlyCardStatus == ShopMonthlyCardModel::NOT_BUY) continue;
    if (*now < card->startCollectTimeStamp + int64_t{card->totleCollectionTimes} * kDay) {
      UpdateDayCounts(*card, *now);
    } else {
      DefaultMonthlyModel(*card, id);
    }
    Notify(MSG_UI_SYSTEMSHOP_NEWMONTHCARD_REFRESH, id);
  }
  Save();
  StartTimeCountDown(*now);
}

// Days on which the player did not collect are used up all the same.
void MonthCardControl::UpdateDayCounts(ShopMonthlyCardModel& card, int64_t now) const {
  const bool collectedToday =
      card.lastCollectionTimeStamp > 0 && LocalDate(card.lastCollectionTimeStamp) == LocalDate(now);
  const int days = static_cast<int>(std::max<int64_t>(0, DaysBetween(card.startCollectTimeStamp, now)));
  card.alreadyCollectionTimes = days + (collectedToday ? 1 : 0);
  card.currentCanCollectionTimes = card.totleCollectionTimes - card.alreadyCollectionTimes;
}

// One timer to the next local midnight, which looks at the cards again and sets the next.
void MonthCardControl::StartTimeCountDown(int64_t now) {
  Scheduler& scheduler = Scheduler::GetInstance();
  scheduler.Unschedule(std::exchange(schedulerId, -1));
  const int64_t seconds = std::max<int64_t>(1, NextLocalMidnight(now) - now);
  schedulerId =
      scheduler.Schedule(seconds * 1000, {this, &MonthCardControl::OnDayChange}, TimeType::LocalTimeIngorePause);
}

void MonthCardControl::OnDayChange() {
  schedulerId = -1;
  IsCheck = false;
  CheckMonthCards();
}

// Buying.

void MonthCardControl::BuyMonthlyCard(int cardId) {
  const MonthCardItemTableData* row = tableData.GetData(cardId);
  if (!row || !TrustedNow()) return;
  PayProxy::PayCoin(static_cast<int64_t>(PayType::USD), row->Price, row->AppleId, BI::ObtainPath::空, false);
}

bool MonthCardControl::BuyMonthlyCardSuccess(int cardId) {
  if (!data->monthDatas.Contains(cardId) || !tableData.GetData(cardId)) return false;
  if (const std::optional<int64_t> now = TrustedNow()) {
    StartCard(cardId, *now);
  } else {
    // Just after the store's sheet the clock is often not trusted yet: the card waits for it, saved.
    data->pendingCards.push_back(cardId);
  }
  Save();
  return true;
}

void MonthCardControl::GrantPending() {
  if (data->pendingCards.empty()) return;
  const std::optional<int64_t> now = TrustedNow();
  if (!now) return;
  const std::vector<int> pending(data->pendingCards.begin(), data->pendingCards.end());
  data->pendingCards.clear();
  for (const int cardId : pending) StartCard(cardId, *now);
  Save();
}

// The card runs from the start of the purchase's local day, and its one-time reward is paid with the grant itself, so
// that it is paid once whether or not the card's window is open.
void MonthCardControl::StartCard(int cardId, int64_t now) {
  ShopMonthlyCardModel* card = GetMonthCardData(cardId);
  const MonthCardItemTableData* row = tableData.GetData(cardId);
  if (!card || !row) return;
  card->monthlyCardStatus = ShopMonthlyCardModel::ALREADY_BUY;
  card->lastCollectionTimeStamp = 0;
  card->startCollectTimeStamp = LocalMidnight(now);
  if (row->FirstRewardId != -1 && row->FirstRewardNum != -1) {
    CoinHelper::OperationNumber(row->FirstRewardId, row->FirstRewardNum, MonitorOperation::Plus, BI::ObtainPath::空);
  }
  Notify(MSG_UI_SYSTEMSHOP_NEWMONTHCARD_BUYSUCCESS, cardId);
}

// Collecting.

bool MonthCardControl::ReceiveMonthlyCard(int cardId) {
  const std::optional<int64_t> now = TrustedNow();
  ShopMonthlyCardModel* card = GetMonthCardData(cardId);
  if (!now || !card) return false;
  --card->currentCanCollectionTimes;
  ++card->alreadyCollectionTimes;
  card->lastCollectionTimeStamp = *now;
  Save();
  Notify(MSG_UI_SYSTEMSHOP_NEWMONTHCARD_REFRESH, cardId);
  return true;
}

bool MonthCardControl::TodayIsReceived(int cardId) const {
  const std::optional<int64_t> now = TrustedNow();
  if (!now) return false;
  const ShopMonthlyCardModel* card = GetMonthCardData(cardId);
  if (!card) return true;
  return card->lastCollectionTimeStamp > 0 && LocalDate(card->lastCollectionTimeStamp) == LocalDate(*now);
}

bool MonthCardControl::MonthIsHasCanReceive() const {
  if (!TrustedNow()) return false;
  return std::ranges::any_of(data->monthDatas, [this](const auto& entry) {
    return entry.second && entry.second->monthlyCardStatus == ShopMonthlyCardModel::ALREADY_BUY &&
           !TodayIsReceived(entry.first);
  });
}

ShopMonthlyCardModel* MonthCardControl::GetMonthCardData(int cardId) const {
  const Ptr<ShopMonthlyCardModel>* card = data->monthDatas.Find(cardId);
  return card && *card ? card->Get() : nullptr;
}

void MonthCardControl::Save() { SyncAndMark(static_cast<int>(PlayerProxyType::MonthCardControl)); }

}  // namespace fern
