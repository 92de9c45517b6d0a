#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_row.h"
#include "core/game_server.h"
#include "newhome/tasks/messages.h"
#include "tasks/base_task_statistical.h"
#include "tasks/messages.h"
#include "tasks/task_model.h"
#include "tasks/task_system.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

// Test tasks, counted anywhere. Article 20101 is a seedling of chain group 201; 20102 a sprig of the same group.
constexpr char kRows[] =
    "id,TaskSw,TaskAim,TaskAimPara1,TaskAimPara2,TaskAimPara3,TaskAimPara4,TaskAimPara5,TaskAimPara6,CountingRange\n"
    "9001,1,9,5,1,20101,10,-1,-1,-1\n"         // merges of five seedlings or more
    "9002,1,9,-1,-1,-1,10,2,-1,-1\n"           // merged articles on infected ground
    "9003,1,9,-1,-1,-1,10,-1,-1,-1\n"          // every merge
    "9004,1,12,-1,-1,-1,10,-1,-1,-1\n"         // cures, with no ground named: never
    "9005,1,12,-1,-1,-1,10,6,-1,-1\n"          // cures of either polluted ground
    "9006,1,18,-1,-1,-1,10,-1,-1,-1\n"         // combos
    "9007,1,5,-1,-1,-1,10,1,-1,-1\n"           // collections by the player's own hand
    "9008,1,5,-1,-1,-1,10,-1,-1,-1\n"          // any collection
    "9009,1,9,-1,1,20101&20102,10,-1,-1,4\n"   // only on the new homeland
    "9010,1,10005,-1,999,1013,100,-1,-1,-1\n"  // gold gained
    "9011,1,9,-1,3,2,10,-1,201,-1\n";          // Lv.1 eggs, by the tag that they share with the hen house

// Holds a list of tasks and remembers what the judges told it.
class Keeper : public BaseTaskStatistical {
 public:
  Keeper() {
    Init();
    BindTasks(&tasks, this);
  }
  void Add(const std::string& id) {
    auto task = Make<TaskModel>();
    task->taskId = id;
    task->taskType = TaskType::NewHomeTask;
    task->taskAimType = TaskAimOfRow("table_task_newhome", id);
    tasks.push_back(task);
  }
  void RefreshTaskProgrressCallback(TaskModel& task, int addNum) override {
    heard.push_back(task.taskId + ":" + std::to_string(addNum));
    if (onHeard) onHeard(task);
  }
  int Owned(size_t i) const { return tasks[i]->taskOwnedNum; }

  TaskList tasks;
  std::vector<std::string> heard;
  std::function<void(TaskModel&)> onHeard;
};

class TaskJudges : public testing::Test {
 protected:
  void SetUp() override {
    LoadTables();
    SetRows("table_task_newhome", kRows);
  }
};

TEST_F(TaskJudges, AMergeCountsByItsSizeItsGroundAndWhereItHappens) {
  Keeper keeper;
  for (const char* id : {"9001", "9002", "9003", "9009"}) keeper.Add(id);
  const auto merge = [&](int id, int count, int infected, int serious) {
    keeper.RefreshTaskProgrress({.taskAimType = TaskAimType::Merged,
                                 .id = id,
                                 .count = count,
                                 .infectedCount = infected,
                                 .seriousCount = serious});
  };
  merge(20101, 3, 0, 0);  // too few for the first; on healthy ground, nothing for the second
  EXPECT_EQ(keeper.Owned(0), 0);
  EXPECT_EQ(keeper.Owned(1), 0);
  EXPECT_EQ(keeper.Owned(2), 1);
  merge(20101, 5, 2, 1);
  EXPECT_EQ(keeper.Owned(0), 1);
  EXPECT_EQ(keeper.Owned(1), 2) << "the two that stood on infected ground";
  EXPECT_EQ(keeper.Owned(2), 2);
  EXPECT_EQ(keeper.Owned(3), 0) << "only on the new homeland";
  merge(20103, 5, 0, 0);  // a daisy is no seedling
  EXPECT_EQ(keeper.Owned(0), 1);
}

// A task that looks for its member by a find tag counts that member's merges alone: not the next egg of the chain, nor
// another chain's first member, nor the member of another source's tag.
TEST_F(TaskJudges, AMergeTaskByAFindTagCountsItsMemberAlone) {
  Keeper keeper;
  keeper.Add("9011");
  for (const int other : {21002, 20101, 20701, 20801, 21201}) {
    keeper.RefreshTaskProgrress({.taskAimType = TaskAimType::Merged, .id = other, .count = 3});
  }
  EXPECT_EQ(keeper.Owned(0), 0);
  keeper.RefreshTaskProgrress({.taskAimType = TaskAimType::Merged, .id = 21001, .count = 3});
  EXPECT_EQ(keeper.Owned(0), 1);
}

TEST_F(TaskJudges, CuresCombosAndCollectionsCountByTheirOwnRules) {
  Keeper keeper;
  for (const char* id : {"9004", "9005", "9006", "9007", "9008"}) keeper.Add(id);
  keeper.RefreshTaskProgrress({.taskAimType = TaskAimType::CellTreated, .preState = 1});
  keeper.RefreshTaskProgrress({.taskAimType = TaskAimType::CellTreated, .preState = 7});
  EXPECT_EQ(keeper.Owned(0), 0) << "a cure task without ground never moves";
  EXPECT_EQ(keeper.Owned(1), 2);
  keeper.RefreshTaskProgrress({.taskAimType = TaskAimType::ComboReaction, .id = 20101, .count = 0});
  EXPECT_EQ(keeper.Owned(2), 1) << "no threshold: every combo";
  keeper.RefreshTaskProgrress({.taskAimType = TaskAimType::Collected, .id = 20101, .isAccord = false});
  keeper.RefreshTaskProgrress({.taskAimType = TaskAimType::Collected, .id = 20101, .isAccord = true});
  EXPECT_EQ(keeper.Owned(3), 1) << "only the player's own";
  EXPECT_EQ(keeper.Owned(4), 2);
  keeper.RefreshTaskProgrress({.taskAimType = TaskAimType::Collected, .id = -1, .isAccord = true});
  EXPECT_EQ(keeper.Owned(4), 2) << "a sprite that has gone";
}

TEST_F(TaskJudges, OnlyTasksInProgressAndOfTheAimHearAnEvent) {
  Keeper keeper;
  keeper.Add("9003");
  keeper.Add("9003");
  keeper.Add("-1");
  keeper.tasks[1]->taskStuta = TaskStuta::Completed;
  keeper.RefreshTaskProgrress({.taskAimType = TaskAimType::Merged, .id = 20101, .count = 3});
  keeper.RefreshTaskProgrress({.taskAimType = TaskAimType::Added, .id = 20101});
  EXPECT_EQ(keeper.heard, std::vector<std::string>{"9003:1"});
}

TEST_F(TaskJudges, ACompletionThatReplacesTasksMakesNoNeighbourMissOrRepeatTheEvent) {
  Keeper keeper;
  keeper.Add("9003");
  keeper.Add("9003");
  keeper.tasks[0]->taskId = "9003";
  // The first to hear leaves the list and puts a follow-up in at the front, as a finished chain task does.
  keeper.onHeard = [&](TaskModel& task) {
    if (&task != keeper.tasks.back().Get() && keeper.tasks.size() == 2) {
      std::erase_if(keeper.tasks, [&](const Ptr<TaskModel>& t) { return t.Get() == &task; });
      auto follow = Make<TaskModel>();
      follow->taskId = "9003";
      follow->taskType = TaskType::NewHomeTask;
      follow->taskAimType = TaskAimType::Merged;
      keeper.tasks.insert(keeper.tasks.begin(), follow);
    }
  };
  keeper.RefreshTaskProgrress({.taskAimType = TaskAimType::Merged, .id = 20101, .count = 3});
  ASSERT_EQ(keeper.tasks.size(), 2u);
  EXPECT_EQ(keeper.tasks[0]->taskOwnedNum, 0) << "the follow-up waits for the next merge";
  EXPECT_EQ(keeper.tasks[1]->taskOwnedNum, 1) << "the neighbour heard it once";
}

TEST(TaskRecords, TheComparerLooksOnlyAtTheFirstAndCompletedTasksGoFirstInTheirOrder) {
  std::vector<Ptr<TaskModel>> tasks;
  for (const auto state : {TaskStuta::Initiated, TaskStuta::Completed, TaskStuta::Received, TaskStuta::Completed}) {
    auto task = Make<TaskModel>();
    task->taskStuta = state;
    task->taskOwnedNum = static_cast<int>(tasks.size());
    tasks.push_back(task);
  }
  EXPECT_EQ(TaskModelComparer::Compare(*tasks[1], *tasks[0]), 1);
  EXPECT_EQ(TaskModelComparer::Compare(*tasks[0], *tasks[1]), 0);
  CompletedFirst(tasks);
  std::vector<int> order;
  for (const auto& task : tasks) order.push_back(task->taskOwnedNum);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 0, 2}));
  EXPECT_EQ(TaskAimFromTable(8), TaskAimType::Added);
  EXPECT_EQ(TaskAimFromTable(16), TaskAimType::Merged);
  EXPECT_EQ(TaskAimFromTable(22), TaskAimType::Fell);
}

}  // namespace
}  // namespace fern
