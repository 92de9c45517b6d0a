#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "activities/operational_activities.h"
#include "ads_analytics/qxd_sdk.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "platform/plugins/report_plugin.h"
#include "tasks/base_task_statistical.h"
#include "tasks/task_control.h"
#include "tasks/task_model.h"
#include "tests/support/archive.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kTidePools = 9101;  // the activity map, whose slots start with 91011, 91021 and 91031
constexpr int kHomeland = 9999;   // its slots start with 11001, 12001 and 13001 whatever its row says

std::vector<std::string> IdsOf(const TaskList& tasks) {
  std::vector<std::string> ids;
  for (const Ptr<TaskModel>& task : tasks) ids.push_back(task ? task->taskId : "null");
  return ids;
}

TaskControl& Store() { return *GameServer::GetInstance().player->taskControl; }

// A map that was reset (its activity closed, or it was won or failed) gets its first tasks again on its next visit,
// with no progress, whatever kind of map it is.
TEST(LevelTaskStore, AResetMapStartsAgainFromItsFirstTasks) {
  LoadPlayer();
  for (const auto& [level, first] : {std::pair{kTidePools, std::vector<std::string>{"91011", "91021", "91031"}},
                                     std::pair{kHomeland, std::vector<std::string>{"11001", "12001", "13001"}}}) {
    TaskList& tasks = Store().GetLevelTaskDatas(level);
    ASSERT_THAT(IdsOf(tasks), ElementsAre(first[0], first[1], first[2])) << level;
    tasks[0]->taskOwnedNum = 3;
    tasks[0]->taskStuta = TaskStuta::OnGoning;

    Store().ResetLevelTask(level);
    const TaskList& again = Store().GetLevelTaskDatas(level);
    EXPECT_THAT(IdsOf(again), ElementsAre(first[0], first[1], first[2])) << level;
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again[0]->taskOwnedNum, 0) << level;
    EXPECT_EQ(again[0]->taskStuta, TaskStuta::Initiated) << level;
    EXPECT_EQ(&again, &tasks) << "the open map's keeper holds the same list";
  }
}

// Writes down the events that reach the data service.
class Events : public Object, public platform::IReportPlugin {
 public:
  std::string Call(platform::ReportService, std::string_view method, Arguments arguments) override {
    if (method != "logCustomEvent") return "";
    std::string& call = calls.emplace_back();
    for (const FormatArgument& argument : arguments) call += argument.ToText() + ' ';
    return "";
  }
  void Request(platform::ReportService, std::string_view, const Answer& answer) override { answer("no JSON"); }

  std::vector<std::string> calls;
};

// An activity's task, completed on its map, is reported with the activity that runs.
TEST(LevelTaskStore, ACompletedActivityTaskIsReportedWithItsActivity) {
  const Ptr<Events> events = Make<Events>();
  platform::IReportPlugin::Install(events);
  QXDSdk::init("1", "secret", "avst");
  LoadPlayer();
  const Ptr<OperationalActivities> activities = Make<OperationalActivities>();
  GameServer::GetInstance().SetOperationalActivities(activities);
  const Ptr<ActivityBundle> bundle = Make<ActivityBundle>();
  bundle->ActivityState = ActivityState::START;
  bundle->ActivityInfo = Make<ActivityInfo>();
  bundle->ActivityInfo->Id = 3207;
  bundle->ActivityInfo->LevelId = kTidePools;
  activities->SetCurActivityBundle(bundle);

  LevelTaskStatistical keeper;
  keeper.Init();
  keeper.GetTaskData(kTidePools);
  TaskModel& task = *(*keeper.CurrentTasks())[0];
  ASSERT_EQ(task.taskType, TaskType::ActivityTask);
  events->calls.clear();
  task.taskOwnedNum = 5;  // its target
  keeper.RefreshTaskProgrressCallback(task, 5);
  EXPECT_EQ(task.taskStuta, TaskStuta::Completed);
  std::vector<std::string> reported;
  for (const std::string& call : events->calls) {
    if (call.starts_with("lte_task ")) reported.push_back(call);
  }
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_THAT(reported[0], HasSubstr(R"("lte_taskId":"91011","activityid":"3207")"));
  keeper.Release();
  GameServer::GetInstance().SetOperationalActivities(nullptr);
}

}  // namespace
}  // namespace fern
