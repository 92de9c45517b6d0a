/*
 * Keeps the day's set of tasks, redraws it once the stored finish time has passed, and answers
 * questions about its progress. A request for the list or a clock change checks that time: before
 * it, the countdown is restarted; after it, a new finish time is set and new tasks are drawn into
 * the existing records. The countdown runs once a day to zero and then redraws by itself if the
 * clock is valid. Otherwise the redraw waits for the next valid clock change or request, with a
 * flag telling the clock listener whether the day was already checked.
 */
#include "tasks/daily/daily_task_control.h"

#include <algorithm>

#include "base/format.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/features/system_event.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "core/time/date_time.h"
#include "core/time/realtime.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "core/util/random_helper.h"
#include "persistence/player.h"
#include "tasks/messages.h"
#include "tutorial/views/ui_system_open_icon_fly_model.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

constexpr int kDailyCountRow = 121;  // Parameter1: the day's tasks, the all-clear task among them
constexpr int kDailySystem = 105;
constexpr const char* kTable = "table_task_everyday";

// A missing clock object counts as not valid, so no redraw is started from here before there is
// one.
bool TrustedTime() {
  const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime;
  return realtime && realtime->Valid();
}

// Received counts too: a task whose award was taken has also been completed.
bool Done(const TaskModel& task) {
  return task.taskStuta == TaskStuta::Completed || task.taskStuta == TaskStuta::Received;
}

}  // namespace

void DailyTaskControlData::ListFields(FieldList& fields) {
  fields.Add("completeDays", completeDays);
  fields.Add("todayFinishTime", todayFinishTime);
  fields.Add("taskDatas", taskDatas);
  fields.Add("isOpen", isOpen);
}

// The draw.

void TaskEveryDayTable::Init() {
  // The exchange sets the flag and returns its old value, so a second call leaves before it could
  // append every row again.
  if (std::exchange(m_hasInit, true)) return;
  for (const TableRow& row : TableRow::All(kTable)) {
    taskEveryDayTableDatas.push_back({.taskId = std::string(row.IdText()),
                                      .isFixed = row.Int("Fixed", 0),
                                      .Weight = row.Int("Weight", 0),
                                      .UnlockLv = row.Int("UnlockLv", 0)});
  }
}

// Never more than the day holds, however many fixed rows the table has.
std::vector<std::string> TaskEveryDayTable::GetDailyTaskID(int count) const {
  const int level = HeroicInstanceLevelOr(1);
  std::vector<std::string> ids;
  std::vector<const TaskEveryDayTableData*> candidates;
  for (const TaskEveryDayTableData& row : taskEveryDayTableDatas) {
    // With level 4, a row with UnlockLv 5 is skipped, while one with 4 or -1 may come.
    if (row.UnlockLv != -1 && row.UnlockLv > level) continue;
    if (row.isFixed == 1 && static_cast<int>(ids.size()) < count) ids.push_back(row.taskId);
    if (row.isFixed == 2) candidates.push_back(&row);
  }
  // With a count of 6 and 4 fixed rows, 2 are drawn; with 6 or more fixed rows nothing is left to
  // draw and the call returns at once.
  GetRandomTask(candidates, count - static_cast<int>(ids.size()), ids);
  return ids;
}

void TaskEveryDayTable::GetRandomTask(const std::vector<const TaskEveryDayTableData*>& candidates, int wanted,
                                      std::vector<std::string>& ids) const {
  if (wanted <= 0) return;
  std::vector<WeightObj> weighted;
  for (const TaskEveryDayTableData* row : candidates) {
    // The picker works with numeric ids, so the text id is parsed here and turned back into text
    // once picked.
    weighted.push_back({.ID = TryParseInt(row->taskId).value_or(0), .Weight = row->Weight});
  }
  for (const WeightObj& picked : RandomHelper::GetRandomList(weighted, wanted)) {
    ids.push_back(ToText(picked.ID));
    // Stops at the wanted number even if the picker hands back more; if it hands back fewer, the
    // day's list of ids is simply shorter.
    if (--wanted == 0) break;
  }
}

// The store.

DailyTaskControl::DailyTaskControl() { DailyTaskCount = BaseSetting(kDailyCountRow, 0); }

DailyTaskControl::~DailyTaskControl() {
  // The countdown's callback holds this object, so it must not outlive it.
  if (schedulerId != -1) Scheduler::GetInstance().Unschedule(schedulerId);
}

TaskAimType DailyTaskControl::GetTaskAimType(std::string_view taskId) { return TaskAimOfRow(kTable, taskId); }

// A finish time of 0 lies in the past, so the first check with a valid clock treats the day as
// over and draws again with a real finish time.
void DailyTaskControl::FirstCreateData() {
  data->taskDatas.clear();
  data->completeDays = 0;
  data->todayFinishTime = 0;
  data->isOpen = false;
  CreateDailyTaskDatas();
}

void DailyTaskControl::ParseData() {
  // Covers a configured count that has grown: with 5 records and a count of 6, one is added and
  // the whole set is drawn anew, so progress on the other 5 starts over. A longer list is not cut.
  if (static_cast<int>(data->taskDatas.size()) < DailyTaskCount) CreateDailyTaskDatas();
  for (const Ptr<TaskModel>& task : data->taskDatas) {
    if (!task) continue;
    task->taskType = TaskType::DailyTask;
    // The aim comes from the table row again, whatever the loaded record held.
    task->taskAimType = GetTaskAimType(task->taskId);
  }
}

void DailyTaskControl::RegisterEvent() {
  if (const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime) {
    realtime->AddInfomationChangeListener({this, &DailyTaskControl::DelInformationChanged});
  }
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &DailyTaskControl::DailyTaskSystemOpenFunc});
}

void DailyTaskControl::UnregisterEvent() {
  if (const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime) {
    realtime->RemoveInfomationChangeListener({this, &DailyTaskControl::DelInformationChanged});
  }
  subscriptions.Clear();
  // Resetting the id to -1 keeps the destructor from unscheduling the same timer a second time.
  if (schedulerId != -1) Scheduler::GetInstance().Unschedule(std::exchange(schedulerId, -1));
}

// A redraw changes the records in place, so the returned reference is to the same list either way;
// without a valid clock it is returned unchecked.
TaskList& DailyTaskControl::GetDailyTasks() {
  if (TrustedTime()) RefreshDailTask();
  return data->taskDatas;
}

void DailyTaskControl::RefreshDailTask() {
  // The finish second itself belongs to the new day: with a finish time of 1000, 999 restarts the
  // countdown and 1000 redraws.
  if (TimeHelper::GetTimeStamp(false) < data->todayFinishTime) {
    StartTimeCountDown();
  } else {
    RefreshDailyData();
  }
  // From here on the clock listener does nothing until the countdown reaches zero and clears the
  // flag.
  isRefreshed = true;
}

void DailyTaskControl::RefreshDailyData() {
  // Must come before the countdown starts, which measures against this time; with the old one the
  // first tick would end the new day at once.
  RefreshDailyFinishTime();
  RefreshDailyCompleteDays();
  RefreshDailyTask();
  StartTimeCountDown();
}

void DailyTaskControl::StartTimeCountDown() {
  Scheduler& scheduler = Scheduler::GetInstance();
  // Only one countdown may run, so a restart drops the previous one.
  if (schedulerId != -1) scheduler.Unschedule(schedulerId);
  schedulerId = scheduler.Schedule(0, 1000, 0,
                                   {this,
                                    [this](int) {
                                      // Worked out afresh from the finish time at each tick, so
                                      // late or lost ticks add no drift.
                                      const int64_t left = data->todayFinishTime - TimeHelper::GetTimeStamp(false);
                                      // The end of the day is tested as exactly 0, so a tick that
                                      // comes 5 seconds late must give 0 and not -5, or the redraw
                                      // would be missed.
                                      UpdateTime(static_cast<int>(std::max<int64_t>(left, 0)));
                                    }},
                                   TimeType::LocalTimeIngorePause);
}

void DailyTaskControl::RefreshDailyFinishTime() {
  // The next day is taken in local time and only then converted: at 23:30 in a zone 8 hours ahead
  // of UTC, the result is 16:00 UTC, half an hour away.
  const DateTime midnight = DateTime::Now().Date().AddDays(1);
  data->todayFinishTime = midnight.ToUniversalTime().Milliseconds() / 1000;
}

void DailyTaskControl::RefreshDailyCompleteDays() {
  // The wrap waits for the day change: a count of 5 stays visible until then and becomes 0, while
  // 4 is kept so that the fifth day can still follow.
  if (data->completeDays > 4) data->completeDays = 0;
}

void DailyTaskControl::RefreshDailyTask() {
  const std::vector<std::string> ids = taskEveryDayTable.GetDailyTaskID(DailyTaskCount);
  // Bounded by both lists, as a draw may bring fewer ids than there are records.
  for (size_t i = 0; i < ids.size() && i < data->taskDatas.size(); ++i) {
    TaskModel& task = *data->taskDatas[i];
    task.taskId = ids[i];
    task.taskType = TaskType::DailyTask;
    task.taskAimType = GetTaskAimType(ids[i]);
    // State and progress are cleared along with the id, or the new task would inherit what was
    // done for the old one.
    task.taskStuta = TaskStuta::Initiated;
    task.taskOwnedNum = 0;
  }
}

void DailyTaskControl::CreateDailyTaskDatas() {
  while (static_cast<int>(data->taskDatas.size()) < DailyTaskCount) data->taskDatas.push_back(Make<TaskModel>());
  RefreshDailyTask();
}

void DailyTaskControl::UpdateTime(int secondsLeft) {
  if (secondsLeft == 0) {
    // The id is cleared before the redraw below, which schedules a new countdown and would
    // otherwise unschedule this one again.
    if (schedulerId != -1) Scheduler::GetInstance().Unschedule(std::exchange(schedulerId, -1));
    // Without a valid clock the redraw is skipped here, and this flag lets the clock listener make
    // up for it later.
    isRefreshed = false;
    if (TrustedTime()) {
      RefreshDailyData();
      Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKPOINT);
      Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKVIEW);
      if (data->isOpen)
        UICommonTools::GetInstance().ShowCommonTips(Localization::GetInstance().Format("每日系统飘字999"));
    }
  }
  Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIME, TimeHelper::GetHaveHourTimeFormat(secondsLeft));
}

void DailyTaskControl::DelInformationChanged(bool isValid, int64_t) {
  if (!isValid || isRefreshed) return;
  // Tested before the refresh, which moves the finish time to the next midnight and would make
  // this condition false.
  if (TimeHelper::GetTimeStamp(false) >= data->todayFinishTime && data->isOpen) {
    UICommonTools::GetInstance().ShowCommonTips(Localization::GetInstance().Format("每日系统飘字999"));
  }
  RefreshDailTask();
  Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKPOINT);
  Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKVIEW);
}

void DailyTaskControl::DailyTaskSystemOpenFunc(int id, int64_t) {
  if (id != kDailySystem) return;
  // A repeated opening only asks for the icon; the first one shows the fly-in view and records the
  // feature as open.
  if (data->isOpen) {
    Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKICONSHOW, true);
    return;
  }
  UIManager::GetInstance().Open(UIDefine::UISystemOpenIconFlyView,
                                Make<UISystemOpenIconFlyModel>(Enum_UISystemOpenFlyIcon_Type::DailyTask));
  data->isOpen = true;
}

// Records without a task, as a short draw leaves them, are no tasks of the day.
bool DailyTaskControl::HasCanReceivedTask() const {
  return std::ranges::any_of(data->taskDatas, [](const Ptr<TaskModel>& t) {
    return t && t->HasTask() && t->taskStuta == TaskStuta::Completed;
  });
}

bool DailyTaskControl::HasUnCompleteTask() const {
  return std::ranges::any_of(data->taskDatas, [](const Ptr<TaskModel>& t) {
    return t && t->HasTask() && t->taskStuta == TaskStuta::Initiated;
  });
}

// Null and taskless records pass, so an empty list counts as all complete.
bool DailyTaskControl::TasksIsAllComplete() const {
  return std::ranges::all_of(data->taskDatas, [](const Ptr<TaskModel>& t) { return !t || !t->HasTask() || Done(*t); });
}

bool DailyTaskControl::AllClearTaskIsReceived() const {
  for (const Ptr<TaskModel>& task : data->taskDatas) {
    // The first all-clear task decides; a day without one gives false.
    if (task && task->taskAimType == TaskAimType::AllClearDailyTask) return task->taskStuta == TaskStuta::Received;
  }
  return false;
}

int DailyTaskControl::GetTasksCompleteCount() const {
  return static_cast<int>(
      std::ranges::count_if(data->taskDatas, [](const Ptr<TaskModel>& t) { return t && t->HasTask() && Done(*t); }));
}

// Leaves out the all-clear task itself: with 5 ordinary tasks and the all-clear task done, this
// gives 5 where the full count gives 6.
int DailyTaskControl::GetNotAllClearTasksCompleteCount() const {
  return static_cast<int>(std::ranges::count_if(data->taskDatas, [](const Ptr<TaskModel>& t) {
    return t && t->HasTask() && t->taskAimType != TaskAimType::AllClearDailyTask && Done(*t);
  }));
}

}  // namespace fern
