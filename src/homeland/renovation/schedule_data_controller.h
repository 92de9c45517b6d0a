#pragma once

#include <vector>

#include "persistence/base_data.h"
#include "persistence/base_storage.h"

namespace fern {

enum class ScheduleState : int { Ready = 0, Start = 1, Complete = 2 };

// The stage of the design schedule that the player has reached, and how far it has come.
class ScheduleItem : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int ScheduleId = 0;  // a row of table_design_process
  ScheduleState State = ScheduleState::Ready;
};

class ScheduleData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  Ptr<ScheduleItem> scheduleItem;  // none in a new archive until first asked
};

// How far the decoration of the home has come: the design schedule's current stage, which many parts of the game ask.
// Stages complete in ascending id order, each once its predecessor ("PID") is complete.
class ScheduleDataController : public StorageOf<ScheduleData> {
 public:
  // The current stage, chosen afresh once the saved one is complete.
  ScheduleItem& CurrentScheduleItem();
  int CurrentSchedule() { return CurrentScheduleItem().ScheduleId; }
  // Below the saved stage, or the saved stage itself once it is complete.
  bool IsScheduleComplete(int scheduleId) const;
  void ChangeScheduleState(ScheduleState state);
  // The saved item; null before the first question.
  const Ptr<ScheduleItem>& Schedule() const { return data->scheduleItem; }
  // Every stage id, ascending; read once.
  const std::vector<int>& KeyList();

 private:
  std::vector<int> keyList;
  bool keysRead = false;
};

}  // namespace fern
