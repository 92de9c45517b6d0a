/*
 * Ties the offer packs to one saved record and to the services they share. The constructor builds
 * a logic object and an empty record for the packs, loading fills whatever an older save left
 * null, and RegisterEvent and UnregisterEvent pass the event lifetime on to the packs. The shown
 * pack objects hold a reference back to the proxy and reach their state through Data(), so they
 * must not outlive it. Trigger limits and countdowns are both keyed by the system shop ID; the
 * limits are saved, while the countdown timers live only in memory.
 */
#include "packs/system_shop_proxy.h"

#include "account/login_statistics.h"
#include "core/game_server.h"
#include "core/time/realtime.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "platform/app/clock.h"

namespace fern {

void SystemShopData::ListFields(FieldList& fields) {
  fields.Add("LastRefusedTime_EnergyPack", LastRefusedTime_EnergyPack);
  fields.Add("LastBuyTime_EnergyPack", LastBuyTime_EnergyPack);
  fields.Add("GiftPackData", GiftPackData);
  fields.Add("BuyThreeGetOneFreePackDataDic", BuyThreeGetOneFreePackDataDic);
  fields.Add("ThreeDaysValuePackData", ThreeDaysValuePackData);
  fields.Add("HeroicInstanceTriggerPackData", HeroicInstanceTriggerPackData);
  fields.Add("PermanentThreePacksData", PermanentThreePacksData);
  fields.Add("SpecialOfferPackData", SpecialOfferPackData);
  fields.Add("PiggyBankPackData", PiggyBankPackData);
  fields.Add("TriggerPackLimitDataDic", TriggerPackLimitDataDic);
}

// The packs receive a proxy that is still being built, so their constructors may keep the
// reference but should not use the other packs yet.
SystemShopProxy::SystemShopProxy()
    : systemShop_EnergyPack(Make<SystemShop_EnergyPack>(*this)),
      systemShop_GiftPack(Make<SystemShop_GiftPack>(*this)),
      systemShop_BuyThreeGetOneFreePack(Make<SystemShop_BuyThreeGetOneFreePack>(*this)),
      systemShop_ThreeDaysValuePack(Make<SystemShop_ThreeDaysValuePack>(*this)),
      systemShop_TriggerPack(Make<SystemShop_TriggerPack>(*this)),
      systemShop_PermanentThreePacks(Make<SystemShop_PermanentThreePacks>(*this)),
      systemShop_SpecialOfferPack(Make<SystemShop_SpecialOfferPack>(*this)),
      systemShop_PiggyBankPack(Make<SystemShop_PiggyBankPack>(*this)) {
  // These records exist before any load because pack code may dereference them directly, as
  // SystemShop_SpecialOfferPack::Data() does without a null check.
  data->GiftPackData = Make<GiftPackData>();
  data->ThreeDaysValuePackData = Make<ThreeDaysValuePackData>();
  data->HeroicInstanceTriggerPackData = Make<HeroicInstanceTriggerPackData>();
  data->PermanentThreePacksData = Make<PermanentThreePacksData>();
  data->SpecialOfferPackData = Make<SpecialOfferPackData>();
  data->PiggyBankPackData = Make<PiggyBankPackData>();
}

// Covers a proxy destroyed without UnregisterEvent; otherwise the scheduler would go on calling
// callbacks for packs whose store is gone.
SystemShopProxy::~SystemShopProxy() {
  for (const auto& [id, timer] : m_schedulerIDDic) Scheduler::GetInstance().Unschedule(timer);
}

// Sets up a new player. Records not mentioned here keep the fresh objects from the constructor.
void SystemShopProxy::FirstCreateData() {
  data->LastRefusedTime_EnergyPack = 0;
  data->LastBuyTime_EnergyPack = 0;
  data->GiftPackData = Make<GiftPackData>();
  data->BuyThreeGetOneFreePackDataDic.Clear();
  if (!data->SpecialOfferPackData) data->SpecialOfferPackData = Make<SpecialOfferPackData>();
  // Step 1 is the first on offer, and collecting is accepted only for the step that equals
  // CurrentID.
  data->SpecialOfferPackData->CurrentID = 1;
}

// A record saved before a kind of pack existed gets that kind's empty record.
void SystemShopProxy::OnLoadData() {
  if (!data->GiftPackData) data->GiftPackData = Make<GiftPackData>();
  if (!data->ThreeDaysValuePackData) data->ThreeDaysValuePackData = Make<ThreeDaysValuePackData>();
  if (!data->HeroicInstanceTriggerPackData) data->HeroicInstanceTriggerPackData = Make<HeroicInstanceTriggerPackData>();
  if (!data->PermanentThreePacksData) data->PermanentThreePacksData = Make<PermanentThreePacksData>();
  if (!data->SpecialOfferPackData) {
    data->SpecialOfferPackData = Make<SpecialOfferPackData>();
    data->SpecialOfferPackData->CurrentID = 1;
  }
  if (!data->PiggyBankPackData) data->PiggyBankPackData = Make<PiggyBankPackData>();
}

void SystemShopProxy::SaveData() { SyncAndMark(static_cast<int>(PlayerProxyType::SystemShop)); }

void SystemShopProxy::RegisterEvent() {
  // The realtime service may be absent, in which case the packs still register. The listener is
  // identified by the same object and method pair when it is removed.
  if (const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime)
    realtime->AddInfomationChangeListener({this, &SystemShopProxy::RealTimeValidCB});
  systemShop_GiftPack->RegisterEvent();
  systemShop_BuyThreeGetOneFreePack->RegisterEvent();
  systemShop_ThreeDaysValuePack->RegisterEvent();
  systemShop_TriggerPack->RegisterEvent();
  systemShop_PermanentThreePacks->RegisterEvent();
  systemShop_SpecialOfferPack->RegisterEvent();
  systemShop_PiggyBankPack->RegisterEvent();
}

void SystemShopProxy::UnregisterEvent() {
  if (const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime)
    realtime->RemoveInfomationChangeListener({this, &SystemShopProxy::RealTimeValidCB});
  systemShop_GiftPack->UnregisterEvent();
  systemShop_BuyThreeGetOneFreePack->UnregisterEvent();
  systemShop_ThreeDaysValuePack->UnregisterEvent();
  systemShop_TriggerPack->UnregisterEvent();
  systemShop_PermanentThreePacks->UnregisterEvent();
  systemShop_SpecialOfferPack->UnregisterEvent();
  systemShop_PiggyBankPack->UnregisterEvent();
  for (const auto& [id, timer] : m_schedulerIDDic) Scheduler::GetInstance().Unschedule(timer);
  // Emptying the map keeps the destructor from unscheduling the same timers a second time.
  m_schedulerIDDic.Clear();
}

// True means that a trigger is allowed, despite the name. A pack without a record has never been
// counted and passes without a look at the table, while a recorded pack whose row is missing is
// refused. With a start of 1000, a period of 600 and a limit of 2, a count of 2 is refused at
// 1599; at 1600 the count returns to 0, a new period starts and the answer is true. So the
// question itself can change the record.
bool SystemShopProxy::IsLimitedByPeriodAndTimes(int systemShopId) {
  Ptr<PeriodTriggerLimitData>* limit = data->TriggerPackLimitDataDic.Find(systemShopId);
  if (!limit || !*limit) return true;
  const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(systemShopId);
  if (!row) return false;
  const int64_t now = TimeHelper::GetTimeStamp(false);
  if (now < (*limit)->periodStartTimeStamp + row->TriggerLimit_Period)
    return (*limit)->triggerTimes < row->TriggerLimit_Times;
  (*limit)->triggerTimes = 0;
  (*limit)->periodStartTimeStamp = now;
  return true;
}

// Counts one trigger. A start time of 0 marks a record with no period yet, so the first trigger
// opens the period with a count of 1. After IsLimitedByPeriodAndTimes has restarted a period the
// start is not 0, and the increment takes the count from 0 to 1. These counts are separate from
// the dictionary of the same name in HeroicInstanceTriggerPackData.
void SystemShopProxy::TriggerPackOnceTime_RecordPeriodStartTimeStamp_TriggerTimes(int systemShopId) {
  Ptr<PeriodTriggerLimitData>& limit = data->TriggerPackLimitDataDic.GetOrAdd(systemShopId);
  if (!limit) limit = Make<PeriodTriggerLimitData>();
  if (limit->periodStartTimeStamp != 0) {
    ++limit->triggerTimes;
  } else {
    limit->periodStartTimeStamp = TimeHelper::GetTimeStamp(false);
    limit->triggerTimes = 1;
  }
  SaveData();
}

bool SystemShopProxy::StartShowingPackCD(int systemShopId, int64_t startTime, const Action<int>& callback) {
  // Runs before the checks, so that a pack has at most one countdown and a call that returns false
  // leaves no older one ticking.
  StopShowingPackCD(systemShopId);
  const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(systemShopId);
  if (!row) return false;
  // An EffectiveTime of -2 is shown for one second; 0 and other negative values get no countdown.
  const int shown = row->EffectiveTime == -2 ? 1 : row->EffectiveTime;
  if (shown <= 0) return false;
  // The time left is worked out from the start, not from this call: a start of 1000 with 300
  // seconds to show leaves 200 at 1100, and a pack reopened later resumes at the right place.
  const int64_t remaining = startTime + shown - TimeHelper::GetTimeStamp(false);
  if (remaining <= 0) return false;
  m_schedulerIDDic.Set(systemShopId, Scheduler::GetInstance().Schedule(0, 1000, static_cast<int>(remaining), callback,
                                                                       TimeType::LocalTimeIngorePause));
  return true;
}

void SystemShopProxy::StopShowingPackCD(int systemShopId) {
  // Only positive IDs stand for a scheduled timer. A pack without an entry is fine, which lets
  // StartShowingPackCD call this unconditionally.
  if (const int* timer = m_schedulerIDDic.Find(systemShopId); timer && *timer > 0)
    Scheduler::GetInstance().Unschedule(*timer);
  m_schedulerIDDic.Remove(systemShopId);
}

// Compares local calendar dates, not a distance of 24 hours: 23:59 and 00:01 two minutes later are
// different days.
bool SystemShopProxy::IsTheSameDay(int64_t unixSecondsA, int64_t unixSecondsB) {
  return platform::Clock::ToLocal(unixSecondsA).DateNumber() == platform::Clock::ToLocal(unixSecondsB).DateNumber();
}

int SystemShopProxy::GetAgeOfDay() const {
  const Ptr<LoginStatistics>& logins = GameServer::GetInstance().loginStatistics;
  // Without login statistics the answer is 0.
  return logins ? logins->LoginDays() : 0;
}

void SystemShopProxy::SetUserRank(int userRank) {
  // Stored before the packs are told, so that one reading the rank back through the proxy finds
  // the new value.
  CurrentUserRank = userRank;
  systemShop_PermanentThreePacks->OnReceiveUserRankMsg();
  systemShop_PiggyBankPack->UserRankID = userRank;
  systemShop_PiggyBankPack->StartRefreshPiggyGift(userRank);
}

void SystemShopProxy::RealTimeValidCB(bool valid, int64_t) {
  // A notice that the time is not valid is ignored; a valid one may have moved the date on which a
  // day of the value pack falls due.
  if (valid) systemShop_ThreeDaysValuePack->OnRealTimeChanged();
}

}  // namespace fern
