/*
 * Opens gift packs by themselves and counts each of them down. StartFunctionLogic reads the
 * limits, runs one check and sets a timer; from then on each check, SchedulerCB, begins a new
 * cycle when the old one is over, may open packs and sets the timer for the next check. The open
 * packs live in the saved SubDataList, which the checks, the countdowns and CloseSubSystemShop
 * share, and the windows hear of them by messages. StartFunctionLogic has to run first, as until
 * then the limit on openings is 0 and no pack can open.
 */
#include "packs/system_shop_gift_pack.h"

#include <algorithm>

#include "ads_analytics/bi_event_helper.h"
#include "config/base_config.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"

namespace fern {
namespace {

constexpr int64_t kDay = 86400;

// Takes the id by reference so that a stopped timer leaves no stale id behind; 0 or less means
// that none runs.
void Unschedule(int& id) {
  if (id > 0) Scheduler::GetInstance().Unschedule(id);
  id = -1;
}

}  // namespace

void GiftPackData::GiftPackSubData::ListFields(FieldList& fields) {
  fields.Add("systemShopID", systemShopID);
  fields.Add("CDStartTimeStamp", CDStartTimeStamp);
  fields.Add("uiButotnIndex", uiButotnIndex);
}

void GiftPackData::ListFields(FieldList& fields) {
  fields.Add("CycleStartTimeStamp", CycleStartTimeStamp);
  fields.Add("TriggerTimes", TriggerTimes);
  fields.Add("CycleStartPopulation", CycleStartPopulation);
  fields.Add("SubDataList", SubDataList);
}

SystemShop_GiftPack::SystemShop_GiftPack(SystemShopProxy& proxy) : proxy(proxy), m_giftPackLogic(*this) {}

SystemShop_GiftPack::~SystemShop_GiftPack() { CancelTimers(); }

GiftPackData& SystemShop_GiftPack::Data() const { return *proxy.Data().GiftPackData; }

const std::vector<Ptr<GiftPackSubData>>& SystemShop_GiftPack::GetGetOpenGiftPackDataList() const {
  return Data().SubDataList;
}

void SystemShop_GiftPack::RegisterEvent() {
  subscriptions.Clear();
  subscriptions.Add(MSG_UI_SYSTEMSHOP_REQUEST_GIFTDATA, {this, &SystemShop_GiftPack::NotifyGiftPackDatas});
}

// The account is going: its checks and countdowns go with it.
void SystemShop_GiftPack::UnregisterEvent() {
  subscriptions.Clear();
  CancelTimers();
  m_hadReceiveRankLayerMSG = false;
}

void SystemShop_GiftPack::CancelTimers() {
  Unschedule(m_timerSchedulerID);
  m_timerSchedulerID = 0;
  Unschedule(m_timerSchedulerID_0);
  Unschedule(m_timerSchedulerID_1);
}

// The table comes first, as IsCrossCycle needs the cycle's length. SchedulerCB announces only the
// packs that it opens itself, so NotifyGiftPackDatas follows for those kept from the save.
void SystemShop_GiftPack::StartFunctionLogic() {
  ReadTableData();
  m_giftPackLogic.Init();
  if (Data().CycleStartTimeStamp == 0 || IsCrossCycle()) ResetDatas();
  SchedulerCB();
  NotifyGiftPackDatas();
  StartCycleTimer();
  m_hadReceiveRankLayerMSG = true;
}

void SystemShop_GiftPack::ReadTableData() {
  const TableRow row = BaseConfig(BaseConfigID);
  m_TimeOfCycle = row.Int(CycleField, 0);
  m_MaxTimesOfTirgger = row.Int(TriggerTimesField, 0);
}

// With 3 days, a cycle is over once 259200 seconds have passed since its start. A length below 1
// means that a cycle does not run out.
bool SystemShop_GiftPack::IsCrossCycle() const {
  if (m_TimeOfCycle < 1) return false;
  return TimeHelper::GetTimeStamp(false) - Data().CycleStartTimeStamp >= static_cast<int64_t>(m_TimeOfCycle) * kDay;
}

// A new cycle; the packs that are open stay open.
void SystemShop_GiftPack::ResetDatas() {
  GiftPackData& data = Data();
  data.CycleStartTimeStamp = TimeHelper::GetTimeStamp(false);
  data.TriggerTimes = 0;
  data.CycleStartPopulation = GiftPack_Logic::Population();
}

bool SystemShop_GiftPack::CanOpenANewGiftPack() const {
  const GiftPackData& data = Data();
  return static_cast<int>(data.SubDataList.size()) < MaxCount_OpenGiftPack_TheSameTime &&
         data.TriggerTimes < m_MaxTimesOfTirgger;
}

// Answers the lowest free button: with a pack on 0 the new one gets 1, and once the pack on 0 has
// closed the next gets 0 again. -1 means that both are taken.
int SystemShop_GiftPack::GetValidUIButtonIndex() const {
  for (int slot = 0; slot < MaxCount_OpenGiftPack_TheSameTime; ++slot) {
    const bool used = std::ranges::any_of(
        Data().SubDataList, [&](const Ptr<GiftPackSubData>& pack) { return pack && pack->uiButotnIndex == slot; });
    if (!used) return slot;
  }
  return -1;
}

// The five-minute check. The two packs that one check opens differ; the store saves them with its next sync.
void SystemShop_GiftPack::SchedulerCB() {
  m_timerSchedulerID = -1;
  GiftPackData& data = Data();
  if (IsCrossCycle()) ResetDatas();
  if (CanOpenANewGiftPack() && m_giftPackLogic.Trigger(data.CycleStartPopulation)) {
    const int open = static_cast<int>(data.SubDataList.size());
    int avoid = 0;
    // The number of rounds is fixed before the list grows, but CanOpenANewGiftPack is asked again
    // in each, because an opening uses up one of the cycle's. With a limit of 5, 4 used and
    // nothing open, the first round opens a pack and the second opens none.
    for (int n = 0; n < MaxCount_OpenGiftPack_TheSameTime - open; ++n) {
      if (!CanOpenANewGiftPack()) continue;
      // This also keeps a new pack different from one that an earlier check left open.
      if (data.SubDataList.size() == 1 && data.SubDataList[0]) avoid = data.SubDataList[0]->systemShopID;
      const int id = m_giftPackLogic.GetRandomSystemShopID(avoid);
      // A draw without a result costs none of the cycle's openings.
      if (id <= 0) continue;
      const Ptr<GiftPackSubData> pack = Make<GiftPackSubData>();
      pack->systemShopID = id;
      pack->CDStartTimeStamp = TimeHelper::GetTimeStamp(false);
      pack->uiButotnIndex = GetValidUIButtonIndex();
      data.SubDataList.push_back(pack);
      ++data.TriggerTimes;
      Notify(MSG_UI_SYSTEMSHOP_TRIGGER_GIFT, pack->uiButotnIndex, id);
      BIEventHelper::SendMysteryShopEvent(id, 1);
    }
  }
  StartCycleTimer();
  StartSystemShopTimer();
}

void SystemShop_GiftPack::StartCycleTimer() {
  if (m_timerSchedulerID > 0) Scheduler::GetInstance().Unschedule(m_timerSchedulerID);
  m_timerSchedulerID = Scheduler::GetInstance().Schedule(
      TimerTriggerInterval, {this, &SystemShop_GiftPack::SchedulerCB}, TimeType::LocalTimeIngorePause);
}

void SystemShop_GiftPack::StartSystemShopTimer() {
  // A copy, as a pack whose time ran out leaves the list during the pass.
  const std::vector<Ptr<GiftPackSubData>> open(Data().SubDataList.begin(), Data().SubDataList.end());
  for (const Ptr<GiftPackSubData>& pack : open) {
    if (!pack) continue;
    int* timer = nullptr;
    // Only a button whose timer does not run is taken, so a repeated call does not restart a
    // countdown.
    if (pack->uiButotnIndex == 1 && m_timerSchedulerID_1 < 1)
      timer = &m_timerSchedulerID_1;
    else if (pack->uiButotnIndex == 0 && m_timerSchedulerID_0 < 1)
      timer = &m_timerSchedulerID_0;
    if (!timer) continue;
    HandSystemGoods(UISystemShopControl::GetInstance().GetUISystemShopTableData(pack->systemShopID));
    if (m_tampSystemShopTableData && m_tampSystemShopTableData->systemID == pack->systemShopID) {
      // An EffectiveTime of 3600 for a pack opened at 1000 leaves 3000 seconds at 1600. It is
      // reckoned from the saved start, so time spent away from the game counts too.
      const int64_t remaining =
          m_tampSystemShopTableData->EffectiveTime + pack->CDStartTimeStamp - TimeHelper::GetTimeStamp(false);
      if (remaining < 1) {
        CloseSubSystemShop(pack->systemShopID);
      } else {
        const int id = pack->systemShopID;
        *timer = Scheduler::GetInstance().Schedule(0, 1000, static_cast<int>(remaining),
                                                   {this, [this, id](int count) { SchedulerCB_SystemShop(id, count); }},
                                                   TimeType::LocalTimeIngorePause);
      }
    }
    m_tampSystemShopTableData = nullptr;
  }
}

void SystemShop_GiftPack::NotifyGiftPackDatas() {
  const std::vector<Ptr<GiftPackSubData>> open(Data().SubDataList.begin(), Data().SubDataList.end());
  for (const Ptr<GiftPackSubData>& pack : open)
    if (pack) Notify(MSG_UI_SYSTEMSHOP_TRIGGER_GIFT, pack->uiButotnIndex, pack->systemShopID);
  StartSystemShopTimer();
}

void SystemShop_GiftPack::SchedulerCB_SystemShop(int systemShopId, int count) {
  Notify(MSG_UI_SYSTEMSHOP_TIMER_GIFT, systemShopId, count);
  if (count == 0) CloseSubSystemShop(systemShopId);
}

void SystemShop_GiftPack::CloseSubSystemShop(int systemShopId) {
  // Sent before the search, so it goes out even for a pack that is not open, and no handler can
  // disturb the iterator found below.
  Notify(MSG_UI_SYSTEMSHOP_CLOSE_GIFT, systemShopId);
  StorageList<Ptr<GiftPackSubData>>& list = Data().SubDataList;
  const auto at = std::ranges::find_if(
      list, [&](const Ptr<GiftPackSubData>& pack) { return pack && pack->systemShopID == systemShopId; });
  if (at == list.end()) return;
  // The timer's id has to be cleared with the pack: StartSystemShopTimer skips a button whose id
  // is 1 or more, so the next pack there would get no countdown.
  if ((*at)->uiButotnIndex == 1 && m_timerSchedulerID_1 >= 1) Unschedule(m_timerSchedulerID_1);
  if ((*at)->uiButotnIndex == 0 && m_timerSchedulerID_0 >= 1) Unschedule(m_timerSchedulerID_0);
  list.erase(at);
}

}  // namespace fern
