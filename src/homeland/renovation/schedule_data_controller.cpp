/*
 * Stores which design stage is current and in what state, and picks the next one once it is
 * complete. Stages are tried in ascending id order, and each may name a predecessor that must be
 * complete first.
 */
#include "homeland/renovation/schedule_data_controller.h"

#include <algorithm>

#include "config/table_row.h"
#include "core/game_constants.h"
#include "persistence/storage_manager.h"

namespace fern {
namespace {

constexpr char kTable[] = "table_design_process";

}  // namespace

void ScheduleItem::ListFields(FieldList& fields) {
  fields.Add("_scheduleId", ScheduleId);
  fields.Add("_scheduleState", State);
}

void ScheduleData::ListFields(FieldList& fields) { fields.Add("_scheduleItem", scheduleItem); }

ScheduleItem& ScheduleDataController::CurrentScheduleItem() {
  Ptr<ScheduleItem>& item = data->scheduleItem;
  const bool fresh = !item;
  if (fresh) item = Make<ScheduleItem>();
  // A stage in progress is returned untouched; only a new or completed item goes on to the
  // selection.
  if (!fresh && item->State != ScheduleState::Complete) return *item;

  const std::vector<int>& keys = KeyList();
  if (keys.empty()) return *item;
  int result = keys.front();
  ScheduleState state = ScheduleState::Complete;
  for (const int id : keys) {
    if (IsScheduleComplete(id)) {
      result = std::max(result, id);
      continue;
    }
    const int predecessor = TableRow(kTable, id).Int("PID");
    // The first incomplete stage whose predecessor is done, or that has none, becomes Ready. With
    // stages 1, 2 and 3 and stage 1 complete, stage 2 with PID 1 is chosen.
    if (predecessor < 1 || IsScheduleComplete(predecessor)) {
      result = id;
      state = ScheduleState::Ready;
      break;
    }
  }
  // Written only after the loop, because the completeness checks in it read this same item.
  item->ScheduleId = result;
  item->State = state;
  return *item;
}

bool ScheduleDataController::IsScheduleComplete(int scheduleId) const {
  const Ptr<ScheduleItem>& item = data->scheduleItem;
  if (!item) return false;
  // Only the current stage is stored, so every lower id counts as complete: at stage 5 in Start, 4
  // is complete and 5 is not.
  return scheduleId < item->ScheduleId || (scheduleId == item->ScheduleId && item->State == ScheduleState::Complete);
}

// A stage that ends is written at once: a stage that came back after a kill would play its story and hand out its
// tasks a second time.
void ScheduleDataController::ChangeScheduleState(ScheduleState state) {
  CurrentScheduleItem().State = state;
  SyncData();
  StorageManager::GetInstance().SaveOri(GameConstants::STORAGE_TABLE_SCHEDULE, false);
}

const std::vector<int>& ScheduleDataController::KeyList() {
  if (!std::exchange(keysRead, true)) {
    for (const TableRow& row : TableRow::All(kTable)) keyList.push_back(row.Id());
    std::ranges::sort(keyList);
  }
  return keyList;
}

}  // namespace fern
