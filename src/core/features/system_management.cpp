/*
 * Drives each feature from NotOpen to Open and on to Closed, and announces the changes on the bus.
 * Check walks the table against the current game state, and OnSystemEvent does so for single
 * events; both open features through Open and then save. Closing sends an event of its own, which
 * can open features that wait for it. The rows from LoadCSV must be in place before either walk
 * can open anything.
 */
#include "core/features/system_management.h"

#include "config/table_row.h"
#include "core/features/system_csv.h"
#include "core/features/system_management_data.h"
#include "core/game_constants.h"
#include "core/messages.h"
#include "core/time/time_helper.h"
#include "persistence/storage_manager.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"

namespace fern {

using SystemState = SystemData::State;

SystemManagement::SystemManagement() : data(Make<SystemManagementData>()) {
  subscriptions.Add(MSG_SYSTEM_EVENT, {this, &SystemManagement::OnSystemEvent});
  subscriptions.Add(MSG_SYSTEM_CLOSE, {this, &SystemManagement::OnSystemClose});
}

SystemManagement::~SystemManagement() = default;

void SystemManagement::LoadCSV() {
  csvs.clear();
  for (const TableRow& row : TableRow::All("table_system_open")) csvs.push_back(Make<SystemCsv>(row));
}

// Features opened in an earlier session are announced again with their stored time, so listeners
// learn of them after a map load. Closed ones are passed over.
void SystemManagement::Check() {
  for (const Ptr<SystemCsv>& csv : csvs) {
    const Ptr<SystemData> system = data->Get(csv->systemId);
    if (system->state == SystemState::Open) {
      OnSystemOpen(csv->systemId, system->openTimeStamp);
    } else if (system->state == SystemState::NotOpen && csv->Check()) {
      Open(*system);
    }
  }
  SyncData();
}

bool SystemManagement::IsSystemOpen(int systemId) { return data->Get(systemId)->state == SystemState::Open; }

int64_t SystemManagement::SystemOpenTimestamp(int systemId) {
  return IsSystemOpen(systemId) ? data->Get(systemId)->openTimeStamp : 0;
}

void SystemManagement::Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot) {
  data->Init(parent, key, isRoot);
}

bool SystemManagement::HasArchive() const { return data->HasArchive(); }

void SystemManagement::LoadArchive() { data->LoadArchive(); }

void SystemManagement::Destory() { data->Destory(); }

void SystemManagement::SyncData() {
  // The data object takes the changes first, and the storage manager is then asked to deposit the
  // table.
  data->SyncData();
  StorageManager::GetInstance().DepositoryTable(GameConstants::STORAGE_TABLE_SYSTEMMANAGEMENT);
}

void SystemManagement::ChangeUser() { subscriptions.Clear(); }

// Events come with every change of an article's count, so the archive is touched only when one opens something.
void SystemManagement::OnSystemEvent(SystemConditionType type, SMValue param) {
  bool opened = false;
  for (const Ptr<SystemCsv>& csv : csvs) {
    const Ptr<SystemData> system = data->Get(csv->systemId);
    // The state is tested first, so conditions of features already open or closed do not see the
    // event.
    if (system->state != SystemState::NotOpen || !csv->OnMsg(type, param)) continue;
    Open(*system);
    opened = true;
  }
  if (opened) SyncData();
}

void SystemManagement::OnSystemClose(int systemId) {
  const Ptr<SystemData> system = data->Get(systemId);
  system->state = SystemState::Closed;
  system->closeTimeStamp = TimeHelper::GetTimeStamp(false);
  SyncData();
  // Sent after the state is stored and synced, so a listener that reads the record finds it
  // Closed. The braces fill value1 with the id and leave value2 at 0.
  Notify(MSG_SYSTEM_EVENT, SystemConditionType::SYSTEM_CLOSED, {systemId});
}

// State and time are set before the messages go out, because Notify calls listeners at once and
// they may ask IsSystemOpen.
void SystemManagement::Open(SystemData& system) {
  system.state = SystemState::Open;
  system.openTimeStamp = TimeHelper::GetTimeStamp(false);
  OnSystemOpen(system.systemId, system.openTimeStamp);
}

void SystemManagement::OnSystemOpen(int systemId, int64_t timeStamp) {
  Notify(MSG_SYSTEM_OPEN, systemId, timeStamp);
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::SYSTEM_OPEN, systemId, 0);
}

}  // namespace fern
