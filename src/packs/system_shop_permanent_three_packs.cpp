/*
 * Keeps the list of packs on offer, ShowingPackIDs, and the two timers that rebuild it: one for
 * the 24-hour period, one for the end of a replacement. SystemStart runs when the player's layer
 * arrives and when the feature opens, and does its work once the layer is known.
 * CD_StartTime_ReplacePack chooses between the ordinary and the replacement set wherever the list
 * is rebuilt or read, so it has to be up to date before ReloadAllPacks is called. A purchase may
 * take a pack off the list, start a replacement, or both.
 */
#include "packs/system_shop_permanent_three_packs.h"

#include <algorithm>

#include "core/features/system_management.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_permanent_three_packs_data.h"
#include "packs/ui_system_shop_control.h"

namespace fern {
namespace {

constexpr int64_t kPeriod = 86400;

int64_t Now() { return TimeHelper::GetTimeStamp(false); }

void Cancel(int& timer) {
  if (timer > 0) Scheduler::GetInstance().Unschedule(timer);
  timer = -1;
}

}  // namespace

void PermanentThreePacksData::ListFields(FieldList& fields) {
  fields.Add("CD_StartTime", CD_StartTime);
  fields.Add("ShowingPackIDs", ShowingPackIDs);
  fields.Add("CD_StartTime_ReplacePack", CD_StartTime_ReplacePack);
  fields.Add("LastAutoPopUpTime", LastAutoPopUpTime);
  fields.Add("LastCauseOfPhysicalPopUpTime", LastCauseOfPhysicalPopUpTime);
  fields.Add("LastUserRankID", LastUserRankID);
}

SystemShop_PermanentThreePacks::~SystemShop_PermanentThreePacks() { CancelTimers(); }

PermanentThreePacksData& SystemShop_PermanentThreePacks::Data() const { return *proxy.Data().PermanentThreePacksData; }

UIPermanentThreePacksData& SystemShop_PermanentThreePacks::TableData() {
  return UISystemShopControl::GetInstance().UIPermanentThreePacksData();
}

void SystemShop_PermanentThreePacks::RegisterEvent() {
  subscriptions.Clear();
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &SystemShop_PermanentThreePacks::OnSystemOpen});
}

// The account is going: so are its timers.
void SystemShop_PermanentThreePacks::UnregisterEvent() {
  subscriptions.Clear();
  CancelTimers();
}

void SystemShop_PermanentThreePacks::CancelTimers() {
  Cancel(m_schedulerID);
  Cancel(m_replacePackSchedulerID);
}

void SystemShop_PermanentThreePacks::OnReceiveUserRankMsg() {
  // The layer may arrive before the feature opens; OnSystemOpen then does the start.
  if (!PermanentThreePacksSystemOpened()) return;
  bool notified = false;
  SystemStart(notified);
  // Even with an unchanged list the windows need the message, as IsShowEntryButton depends on the
  // layer being known.
  if (!notified) Notify(MSG_UI_SYSTEMSHOP_PERMANENT3PACKS_REFRESHUI);
}

void SystemShop_PermanentThreePacks::OnSystemOpen(int systemId, int64_t) {
  if (systemId != PermanentSystemID) return;
  bool notified = false;
  SystemStart(notified);
}

bool SystemShop_PermanentThreePacks::SystemStart(bool& alreadyNotifyUIRefresh) {
  alreadyNotifyUIRefresh = false;
  const int rank = proxy.CurrentUserRank;
  if (rank < 0) return false;
  PermanentThreePacksData& data = Data();
  Logger::Log("SystemShop_PermanentThreePacks.SystemStart() rank =", rank, "last =", data.LastUserRankID);
  // A layer of 0, which stands while the layer is not known yet, never replaces a known one.
  if (rank != data.LastUserRankID && (data.LastUserRankID < 1 || rank != 0) &&
      TableData().CheckGroupIDsChanged(rank, data.LastUserRankID)) {
    // Forgetting both start times makes the block below rebuild the list from the ordinary set and
    // begin a new period; a running replacement ends with it.
    data.CD_StartTime = -1;
    data.CD_StartTime_ReplacePack = -1;
    data.LastUserRankID = rank;
    proxy.SaveData();
  }
  if (data.CD_StartTime <= 0) {
    ReloadAllPacks();
    ResetCDStartTime();
    alreadyNotifyUIRefresh = true;
  }
  StartSchedule();
  // Comes last for a replacement that ran out while the game was away: StartSchedule may still
  // rebuild the list from the replacement set, and this then ends the replacement and restores the
  // ordinary packs.
  StartSchedule_Replace();
  return true;
}

// Puts in the whole set, not one map's share; ShowingOn picks out what belongs to a map.
void SystemShop_PermanentThreePacks::ReloadAllPacks() {
  PermanentThreePacksData& data = Data();
  const std::vector<int>& packs =
      data.CD_StartTime_ReplacePack <= 0 ? TableData().AllGiftPackIDs() : TableData().AllReplaceGiftPackIDs();
  data.ShowingPackIDs.assign(packs.begin(), packs.end());
  proxy.SaveData();
  Notify(MSG_UI_SYSTEMSHOP_PERMANENT3PACKS_REFRESHUI);
}

void SystemShop_PermanentThreePacks::ResetCDStartTime() {
  Data().CD_StartTime = Now();
  proxy.SaveData();
}

void SystemShop_PermanentThreePacks::StartSchedule() {
  Cancel(m_schedulerID);
  PermanentThreePacksData& data = Data();
  const int64_t now = Now();
  if (now < data.CD_StartTime) return;
  const int64_t elapsed = now - data.CD_StartTime;
  // For a start 200000 seconds ago, two periods of 86400 are over: rem is 27200, left is 59200,
  // and the start moves to 27200 seconds ago.
  const int64_t rem = elapsed % kPeriod;
  const int64_t left = kPeriod - rem;
  // A period ended while the game was away: the packs come back, and the period now running is the one counted.
  if (elapsed >= kPeriod) {
    ReloadAllPacks();
    data.CD_StartTime = now - rem;
  }
  m_schedulerID = Scheduler::GetInstance().Schedule(0, 1000, static_cast<int>(left),
                                                    {this, &SystemShop_PermanentThreePacks::OnScheduler},
                                                    TimeType::LocalTimeIngorePause);
}

void SystemShop_PermanentThreePacks::OnScheduler(int count) {
  Notify(MSG_UI_SYSTEMSHOP_PERMANENT3PACKS_TIMER, count);
  if (count != 0) return;
  m_schedulerID = -1;
  // StartSchedule still measures from the old start, so with the full 86400 seconds gone it sets
  // the countdown of the next period; ResetCDStartTime then dates that period from now.
  StartSchedule();
  ReloadAllPacks();
  ResetCDStartTime();
}

void SystemShop_PermanentThreePacks::ReplacePack_logic(int) {
  PermanentThreePacksData& data = Data();
  // The old value tells whether a replacement was running. If one was, its time begins again and
  // the list stays, so packs already taken off do not return. If none was, the list is rebuilt,
  // and ReloadAllPacks picks the replacement set by the start time stored here.
  const int64_t before = data.CD_StartTime_ReplacePack;
  data.CD_StartTime_ReplacePack = Now();
  proxy.SaveData();
  StartSchedule_Replace();
  if (before < 0) ReloadAllPacks();
}

// Only a replacement that has ended brings the ordinary packs back: with none running the list stays as it is, so a
// pack bought and taken off comes back with the next period, not at the next map's loading.
void SystemShop_PermanentThreePacks::StartSchedule_Replace() {
  Cancel(m_replacePackSchedulerID);
  PermanentThreePacksData& data = Data();
  const int64_t now = Now();
  if (data.CD_StartTime_ReplacePack <= 0) return;
  if (now < data.CD_StartTime_ReplacePack) return;
  // A start at 10000 with a length of 7200 leaves 5200 seconds at 12000, handed to the scheduler
  // as 5200000 milliseconds.
  const int64_t left = data.CD_StartTime_ReplacePack + TableData().GetReplaceCD(data.LastUserRankID) - now;
  if (left <= 0) {
    // Cleared before the reload, which would otherwise pick the replacement set again.
    data.CD_StartTime_ReplacePack = -1;
    ReloadAllPacks();
    return;
  }
  m_replacePackSchedulerID = Scheduler::GetInstance().Schedule(
      left * 1000, {this, &SystemShop_PermanentThreePacks::ReplaceSchedulerCB}, TimeType::LocalTimeIngorePause);
}

void SystemShop_PermanentThreePacks::ReplaceSchedulerCB() {
  m_replacePackSchedulerID = -1;
  Data().CD_StartTime_ReplacePack = -1;
  ReloadAllPacks();
}

// A pack counts only if it is in the map's group and still in ShowingPackIDs, so one taken off
// after its purchase is gone here too. A map without a group gets an empty list.
std::vector<int> SystemShop_PermanentThreePacks::ShowingOn(int levelID) const {
  std::vector<int> packs;
  const UIPermanentThreePacksTableData* group = TableData().GetTableData_byLevelID(levelID);
  if (!group) return packs;
  const PermanentThreePacksData& data = Data();
  const std::vector<int>& set = data.CD_StartTime_ReplacePack <= 0 ? group->giftPackIDs : group->replaceGiftPackIDs;
  for (const int pack : set)
    if (std::ranges::find(data.ShowingPackIDs, pack) != data.ShowingPackIDs.end()) packs.push_back(pack);
  return packs;
}

const std::vector<int>& SystemShop_PermanentThreePacks::GetShowingPackIDs(int levelID) {
  m_showingPackIDs = ShowingOn(levelID);
  return m_showingPackIDs;
}

bool SystemShop_PermanentThreePacks::IsShowEntryButton(int levelID, bool alreadyKnowSystemOpened) const {
  return (alreadyKnowSystemOpened || PermanentThreePacksSystemOpened()) && !ShowingOn(levelID).empty() &&
         ReceivedUserRankMsg();
}

bool SystemShop_PermanentThreePacks::PermanentThreePacksSystemOpened() {
  const Ptr<SystemManagement>& features = GameServer::GetInstance().systemManagement;
  return features && features->IsSystemOpen(PermanentSystemID);
}

bool SystemShop_PermanentThreePacks::ReceivedUserRankMsg() const { return proxy.CurrentUserRank >= 0; }

bool SystemShop_PermanentThreePacks::CheckContainsGiftPackID(int packID) const {
  return TableData().CheckContainsGiftPackID(packID);
}

void SystemShop_PermanentThreePacks::BuyPackOnceTime(int packID) {
  PermanentThreePacksData& data = Data();
  const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(packID);
  if (row && row->HideOrNotAfterPurchased) {
    if (const auto at = std::ranges::find(data.ShowingPackIDs, packID); at != data.ShowingPackIDs.end()) {
      data.ShowingPackIDs.erase(at);
      proxy.SaveData();
      Notify(MSG_UI_SYSTEMSHOP_PERMANENT3PACKS_REFRESHUI);
    }
  }
  // Comes after the removal: the rebuilt list may hold the bought pack again, and a later removal
  // would take it off. A pack without a row is not removed above but can still trigger a
  // replacement.
  if (TableData().CheckIsPackID_Of_TriggerReplaceAction(packID)) ReplacePack_logic(packID);
}

// Asking records nothing: the answer stays true until AutoPopUpOnceTime stores the day.
bool SystemShop_PermanentThreePacks::IsCouldAutoPopUp() const {
  const int64_t last = Data().LastAutoPopUpTime;
  return last <= 0 || !SystemShopProxy::IsTheSameDay(Now(), last);
}

void SystemShop_PermanentThreePacks::AutoPopUpOnceTime() {
  Data().LastAutoPopUpTime = Now();
  proxy.SaveData();
}

// Keeps a day of its own, so one kind of pop-up does not use up the other's.
bool SystemShop_PermanentThreePacks::IsCouldCauseOfPhysicalPopUp() const {
  const int64_t last = Data().LastCauseOfPhysicalPopUpTime;
  return last <= 0 || !SystemShopProxy::IsTheSameDay(Now(), last);
}

void SystemShop_PermanentThreePacks::CauseOfPhysicalPopUpOnceTime() {
  Data().LastCauseOfPhysicalPopUpTime = Now();
  proxy.SaveData();
}

}  // namespace fern
