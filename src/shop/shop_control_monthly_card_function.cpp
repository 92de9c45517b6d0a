/*
 * Keeps the records of monthly cards: whether a card is bought, when it was first and last
 * collected from, and when it is spent. Methods that take a goods id reach the record through
 * GetMonthlyCardData_ByID. The collection query repairs the record, dates its first day and ends a
 * spent card, so the remaining-days query runs it first. Days are local calendar days, read from a
 * clock that counts only while the server's time is valid. A separate schedule tells the UI when
 * the next local day has begun.
 */
#include <algorithm>
#include <optional>

#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/time/realtime.h"
#include "core/time/scheduler.h"
#include "platform/app/clock.h"
#include "shop/messages.h"
#include "shop/shop_control_new.h"
#include "shop/shop_monthly_card_model.h"
#include "shop/ui_shop_table_data_center.h"

namespace fern {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kDiamonds = 1002;
constexpr int kUntrustedRetry = 1024;

const UIMonthlyCardTableData* CardRow(int goodsID) {
  return UIShopTableDataCenter::GetInstance().MonthlyCardData.Card(goodsID);
}

// The device's clock in Unix seconds, while it agrees with the server's.
std::optional<int64_t> TrustedSeconds() {
  const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime;
  if (!realtime || !realtime->Valid()) return std::nullopt;
  return platform::Clock::UnixSeconds();
}

// The local date is rebuilt as a midnight without a zone before the division, so a day of 23 or 25
// hours still counts as one. 23:59 and 00:01 of the next date are two minutes apart but differ by
// 1 here.
int64_t LocalDayNumber(int64_t unixSeconds) {
  const platform::CivilTime local = platform::Clock::ToLocal(unixSeconds);
  return platform::CivilTime{local.year, local.month, local.day}.ToSeconds() / kDay;
}

}  // namespace

// The scheduler's callback points at this object, so the task has to go before the object does.
ShopControl_MonthlyCardFunction::~ShopControl_MonthlyCardFunction() { StopMonthlyCardSchedule(); }

bool ShopControl_MonthlyCardFunction::SameLocalDay(int64_t a, int64_t b) {
  return LocalDayNumber(a) == LocalDayNumber(b);
}

int64_t ShopControl_MonthlyCardFunction::DaysSinceFirstDay(const ShopMonthlyCardModel& card, int64_t now) {
  return LocalDayNumber(now) - LocalDayNumber(card.startCollectTimeStamp);
}

// Even a plain status query can add a record here, as long as the goods has a card row. A record
// whose row is gone is returned as it stands.
ShopMonthlyCardModel* ShopControl_MonthlyCardFunction::GetMonthlyCardData_ByID(int goodsID) {
  const UIMonthlyCardTableData* row = CardRow(goodsID);
  Ptr<ShopMonthlyCardModel>* found = ShopControlData.monthlyCardDatas.Find(goodsID);
  if (!found && !row) return nullptr;
  if (!found) {
    const Ptr<ShopMonthlyCardModel> card = Make<ShopMonthlyCardModel>();
    card->goodsId = goodsID;
    card->monthlyCardStatus = ShopMonthlyCardModel::NOT_BUY;
    card->totleCollectionTimes = row->TotalDays;
    card->currentCanCollectionTimes = 0;
    ShopControlData.monthlyCardDatas.Add(goodsID, card);
    found = ShopControlData.monthlyCardDatas.Find(goodsID);
  }
  ShopMonthlyCardModel& card = **found;
  // Rebuilds the tally of a record that has collections but no goods counted: 5 collections of 100
  // diamonds give 500. Only diamonds are restored, and once the tally has an entry this step is
  // skipped.
  if (row && card.alreadyCollectionTimes > 0 && card.collectGoodsCountDic.Empty()) {
    if (const MonthlyCardGoodsItem* diamonds = row->GoodsDic.Find(kDiamonds))
      card.collectGoodsCountDic.Add(kDiamonds, card.alreadyCollectionTimes * diamonds->GoodsCount);
  }
  return &card;
}

int ShopControl_MonthlyCardFunction::GetMonthlyCardStatus(int goodsID) {
  const ShopMonthlyCardModel* card = GetMonthlyCardData_ByID(goodsID);
  return card ? card->monthlyCardStatus : ShopMonthlyCardModel::NONE;
}

bool ShopControl_MonthlyCardFunction::ExchangeMonthlyCardStatus(int goodsID, int status) {
  ShopMonthlyCardModel* card = GetMonthlyCardData_ByID(goodsID);
  if (!card) return false;
  // Setting the status a card already has resets and announces nothing, yet still asks for a save.
  if (card->monthlyCardStatus != status) {
    card->monthlyCardStatus = status;
    // With 0 here, the next bought card gets its first day from its first trusted query or
    // collection. lastCollectionTimeStamp is kept, so a card bought again on a day already
    // collected yields nothing more until the next local day.
    if (status == ShopMonthlyCardModel::NOT_BUY) card->startCollectTimeStamp = 0;
    card->alreadyCollectionTimes = 0;
    Notify(MSG_UI_SHOP_MONTHLYCARDSTATUS_CHANGED, goodsID);
  }
  ShopControl.StartSaveData();
  return true;
}

// Spent once the collections, or the calendar days since the first day and today's collection, reach the total.
bool ShopControl_MonthlyCardFunction::CheckMonthlyCardIsInvalid(const ShopMonthlyCardModel& card, int64_t now,
                                                                bool collectedToday) const {
  if (card.alreadyCollectionTimes >= card.totleCollectionTimes) return true;
  // Missed days are lost. With a total of 30, a collection made 29 days after the first day gives
  // 1 + 29 and ends the card; 30 days after, it is spent even with that day untaken.
  return (collectedToday ? 1 : 0) + DaysSinceFirstDay(card, now) >= card.totleCollectionTimes;
}

// Emptying buyTime makes this run once for a record. The count returns to 0, so MonthlyCard_Fix2,
// which needs at least one collection, then leaves the record alone.
void ShopControl_MonthlyCardFunction::MonthlyCard_Fix(int goodsID) {
  ShopMonthlyCardModel* card = GetMonthlyCardData_ByID(goodsID);
  if (!card || card->monthlyCardStatus != ShopMonthlyCardModel::ALREADY_BUY || card->buyTime.empty()) return;
  card->buyTime.clear();
  card->lastCollectionTime.clear();
  card->alreadyCollectionTimes = 0;
}

void ShopControl_MonthlyCardFunction::MonthlyCard_Fix2(int goodsID) {
  ShopMonthlyCardModel* card = GetMonthlyCardData_ByID(goodsID);
  if (!card || card->monthlyCardStatus != ShopMonthlyCardModel::ALREADY_BUY || card->startCollectTimeStamp != 0 ||
      card->buyTimeStamp <= 0 || card->alreadyCollectionTimes < 1)
    return;
  const std::optional<int64_t> now = TrustedSeconds();
  if (!now) return;
  const bool today = card->lastCollectionTimeStamp > 0 && SameLocalDay(card->lastCollectionTimeStamp, *now);
  // Picks a first day that fits the count, as if no day had been missed. Five collections with
  // today's among them put it 4 days back, and 4 plus today make 5 used; without today's it lies 5
  // days back.
  card->startCollectTimeStamp = *now + ((today ? 1 : 0) - card->alreadyCollectionTimes) * kDay;
  card->buyTimeStamp = 0;
}

int ShopControl_MonthlyCardFunction::GetMonthlyCardCurrentCanCollectionTimes(int goodsID) {
  ShopMonthlyCardModel* card = GetMonthlyCardData_ByID(goodsID);
  if (!card) return 0;
  MonthlyCard_Fix(goodsID);
  MonthlyCard_Fix2(goodsID);
  if (card->monthlyCardStatus == ShopMonthlyCardModel::NOT_BUY) return -1;
  const std::optional<int64_t> now = TrustedSeconds();
  if (!now) {
    Logger::Log("ShopControl GetMonthlyCardCurrentCanCollectionTimes RealTime不可信，则月卡不可用！");
    return card->currentCanCollectionTimes = -1;
  }
  if (card->startCollectTimeStamp == 0) card->startCollectTimeStamp = *now;
  if (card->lastCollectionTimeStamp == 0) return 1;
  const bool today = SameLocalDay(card->lastCollectionTimeStamp, *now);
  // Spent is tested before today's state, so a card whose last day passed untaken is ended here
  // too.
  if (CheckMonthlyCardIsInvalid(*card, *now, today)) {
    ExchangeMonthlyCardStatus(goodsID, ShopMonthlyCardModel::NOT_BUY);
    return -1;
  }
  return card->currentCanCollectionTimes = today ? 0 : 1;
}

int ShopControl_MonthlyCardFunction::GetMonthlyCardRemainingCollectionDays(int goodsID) {
  ShopMonthlyCardModel* card = GetMonthlyCardData_ByID(goodsID);
  if (!card) return -1;
  // Run for its effect on the record: old data is repaired and a missing first day is set before
  // DaysSinceFirstDay reads it.
  GetMonthlyCardCurrentCanCollectionTimes(goodsID);
  const std::optional<int64_t> now = TrustedSeconds();
  if (!now) return -1;
  const bool today = card->lastCollectionTimeStamp > 0 && SameLocalDay(card->lastCollectionTimeStamp, *now);
  // With a total of 30, two days after the first day this gives 28 before today's collection and
  // 27 after it.
  return card->totleCollectionTimes - (today ? 1 : 0) - static_cast<int>(DaysSinceFirstDay(*card, *now));
}

bool ShopControl_MonthlyCardFunction::CollectMonthlyCardOnceTime(int goodsID) {
  const std::optional<int64_t> now = TrustedSeconds();
  ShopMonthlyCardModel* card = GetMonthlyCardData_ByID(goodsID);
  if (!now || !card) return false;
  if (card->startCollectTimeStamp == 0) card->startCollectTimeStamp = *now;
  // The stamp and the count are written before the check, which is told that today is taken, so
  // the collection of the last day ends the card at once.
  card->lastCollectionTimeStamp = *now;
  ++card->alreadyCollectionTimes;
  if (CheckMonthlyCardIsInvalid(*card, *now, true)) {
    ExchangeMonthlyCardStatus(goodsID, ShopMonthlyCardModel::NOT_BUY);
  } else {
    ShopControl.StartSaveData();
  }
  // A status change resets alreadyCollectionTimes but not this tally, so it adds up over
  // successive cards.
  if (const UIMonthlyCardTableData* row = CardRow(goodsID)) {
    for (const auto& [type, goods] : row->GoodsDic) {
      const int* collected = card->collectGoodsCountDic.Find(type);
      card->collectGoodsCountDic.Set(type, (collected ? *collected : 0) + goods.GoodsCount);
    }
  }
  ShopControl.StartSaveData();
  return true;
}

// Seconds to 00:00:02 of the next local day on trusted time; without it, a retry after a while.
bool ShopControl_MonthlyCardFunction::CheckMonthlyCardRefreshTime(int& timer) {
  const std::optional<int64_t> now = TrustedSeconds();
  if (!now) {
    timer = kUntrustedRetry;
    return false;
  }
  // On an ordinary day, local 23:00:00 gives 3602 seconds. The target is built as a local date and
  // converted back, so a clock shift during the night is counted in.
  platform::CivilTime next = platform::CivilTime::FromSeconds((LocalDayNumber(*now) + 1) * kDay + 2);
  timer = static_cast<int>(std::max<int64_t>(1, platform::Clock::FromLocal(next) - *now));
  Notify(MSG_UI_SHOP_MONTHLYCARD_REFRESH);
  return true;
}

void ShopControl_MonthlyCardFunction::StartMonthlyCardSchedule() {
  int timer = 0;
  CheckMonthlyCardRefreshTime(timer);
  StopMonthlyCardSchedule();
  // The callback is this method, so each run works out a fresh delay in milliseconds. The old task
  // is stopped first, which leaves at most one.
  m_schedulerID = Scheduler::GetInstance().Schedule(int64_t{timer} * 1000,
                                                    {this, &ShopControl_MonthlyCardFunction::StartMonthlyCardSchedule},
                                                    TimeType::LocalTimeIngorePause);
}

void ShopControl_MonthlyCardFunction::StopMonthlyCardSchedule() {
  if (m_schedulerID > 0) Scheduler::GetInstance().Unschedule(m_schedulerID);
  m_schedulerID = -1;
}

}  // namespace fern
