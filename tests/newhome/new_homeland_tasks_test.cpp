#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "ads_analytics/obtain_path.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/drop_logic.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_type.h"
#include "tasks/messages.h"
#include "tasks/task_system.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

// A small chain: 1 from the start, 2 after it; 3 at home level 5; 4 and 5 in one lane, 5 at level 6.
constexpr char kChain[] =
    "id,TaskSw,TaskSwPara1,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,CountingRange,TaskGroupId\n"
    "1,1,-1,9,1,20101,2,-1,0\n"
    "2,2,1,9,-1,-1,1,-1,0\n"
    "3,6,5,9,-1,-1,1,-1,0\n"
    "4,6,9,9,-1,-1,1,-1,7\n"
    "5,6,6,9,-1,-1,1,-1,7\n";
constexpr char kLanes[] = "id,TaskGroupId,TaskId,TaskNumberId\n1,7,4,1\n2,7,5,2\n";

// The test's own tasks, leaving out the shipped chain's.
std::vector<std::string> Ids(const TaskList& tasks) {
  std::vector<std::string> ids;
  for (const Ptr<TaskModel>& task : tasks) {
    if (task->TaskIdNumber() < 1000) ids.push_back(task->taskId);
  }
  return ids;
}

class NewHomelandTasks : public testing::Test {
 protected:
  void SetUp() override {
    LoadTables();
    SetRows("table_task_newhome", kChain);
    SetRows("table_task_taskgroup", kLanes);
  }
  static NewHomelandTaskControl& Store() { return *GameServer::GetInstance().player->newHomeTaskControl; }
  static TaskModel& Task(std::string_view id) {
    for (const Ptr<TaskModel>& task : Store().GetNewHomelandTasks()) {
      if (task->taskId == id) return *task;
    }
    throw std::runtime_error("no such task");
  }
  static void Merge(int id) { Notify(MSG_TASK_NOTIFYTASK_MERGED, id, 3, 0, 0); }
};

TEST_F(NewHomelandTasks, AMergedTaskIsDoneOnceAndItsFollowUpComesWithTheRewardOwed) {
  LoadPlayer();
  GameServer::GetInstance().SetTaskSystem(Make<TaskSystem>());
  GameServer::GetInstance().taskSystem->SetTaskData(9998);
  std::vector<int> done;
  Subscriptions heard;
  heard.Add(MSG_TASK_NOTIFY_COMPLETETASK, {&Store(), [&](int level, int id) {
                                             EXPECT_EQ(level, 9998);
                                             done.push_back(id);
                                           }});
  EXPECT_EQ(Ids(Store().GetNewHomelandTasks()), std::vector<std::string>{"1"});
  Merge(20102);
  EXPECT_EQ(Task("1").taskOwnedNum, 0) << "a sprig is no seedling";
  Merge(20101);
  Merge(20101);
  Merge(20101);
  EXPECT_EQ(done, std::vector<int>{1}) << "a completed task hears no more";
  EXPECT_EQ(Task("1").taskStuta, TaskStuta::Completed);

  Store().OnNewHomeTaskComplete(9998, 1);
  EXPECT_EQ(Ids(Store().GetNewHomelandTasks()), std::vector<std::string>{"2"});
  EXPECT_TRUE(Store().CheckTaskIsFinished(1));
  EXPECT_TRUE(Store().RewardOwed(1));
  Store().OnNewHomeTaskComplete(9998, 1);
  EXPECT_EQ(std::ranges::count(Store().RuntimeData().CompleteTaskIds, 1), 1);

  // After a restart the chain is where it was, and the reward still owed.
  ReloadPlayer();
  EXPECT_EQ(Ids(Store().GetNewHomelandTasks()), std::vector<std::string>{"2"});
  EXPECT_TRUE(Store().RewardOwed(1));
  EXPECT_TRUE(Store().TakeOwedReward(1));
  EXPECT_FALSE(Store().TakeOwedReward(1)) << "taken once";
}

TEST_F(NewHomelandTasks, LevelsUnlockOnlyTheirOwnTasksAndALaterTaskOfALaneSkipsTheEarlier) {
  LoadPlayer();
  EXPECT_FALSE(Store().TaskIsArise(3));
  Notify(MSG_HEROIC_INSTANCE_LEVEL_CHANGED, 5, 6);
  EXPECT_FALSE(Store().TaskIsArise(3)) << "level 6 is not level 5";
  EXPECT_TRUE(Store().TaskIsArise(5));
  EXPECT_TRUE(Store().TaskIsArise(4)) << "passed over";
  const auto& skipped = Store().RuntimeData().SkipTaskIds;
  EXPECT_NE(std::ranges::find(skipped, 4), skipped.end());
  EXPECT_EQ(Ids(Store().GetNewHomelandTasks()), (std::vector<std::string>{"5", "1"}));
  EXPECT_TRUE(Store().TaskIsArise(424242)) << "a task that the table lacks";
}

TEST_F(NewHomelandTasks, ARowAddedToTheTableComesInAtTheHeadWithoutAnAnnouncement) {
  LoadPlayer();
  ASSERT_EQ(Ids(Store().GetNewHomelandTasks()), std::vector<std::string>{"1"});
  ReloadPlayer();
  SetRows("table_task_newhome", "id,TaskSw,TaskAim\n6,1,9");
  LoadTables();
  ReloadPlayer();
  EXPECT_EQ(Ids(Store().GetNewHomelandTasks()), (std::vector<std::string>{"6", "1"}));
}

// A save made before the chain's order changed: the player finished task 1 and its follow-up is up; the new chain puts
// task 6 after task 1 and task 2 after task 6. After the update both come at the next start, where task 6 would
// otherwise wait for a finish that happened before it existed.
TEST_F(NewHomelandTasks, ATaskThatANewChainPutsAfterOneAlreadyFinishedComesAtTheNextStart) {
  LoadPlayer();
  Store().OnNewHomeTaskComplete(9998, 1);
  ASSERT_EQ(Ids(Store().GetNewHomelandTasks()), std::vector<std::string>{"2"});
  Store().OnNewHomeTaskComplete(9998, 2);
  ASSERT_TRUE(Ids(Store().GetNewHomelandTasks()).empty());

  SetRows("table_task_newhome",
          "id,TaskSw,TaskSwPara1,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,CountingRange,TaskGroupId\n"
          "1,1,-1,9,1,20101,2,-1,0\n"
          "2,2,6,9,-1,-1,1,-1,0\n"
          "6,2,1,9,-1,-1,1,-1,0\n"
          "7,2,6,9,-1,-1,1,-1,0\n"
          "8,2,7,9,-1,-1,1,-1,0\n");
  ReloadPlayer();
  EXPECT_EQ(Ids(Store().GetNewHomelandTasks()), std::vector<std::string>{"6"});
  EXPECT_TRUE(Store().CheckTaskIsFinished(2)) << "what was done stays done";
  EXPECT_FALSE(Store().TaskIsArise(7)) << "task 7 waits for task 6, as before";
  Store().OnNewHomeTaskComplete(9998, 6);
  EXPECT_EQ(Ids(Store().GetNewHomelandTasks()), std::vector<std::string>{"7"});
}

// A save made before a task was given a home level that the player has passed: the task comes at the next start,
// where it would otherwise wait for that level forever. One still ahead waits for its level.
TEST_F(NewHomelandTasks, ATaskThatANewChainGivesALevelAlreadyPassedComesAtTheNextStart) {
  LoadPlayer();
  CoinHelper::OperationNumber(CoinTypeEnum::Score_Heroic, TableRow("table_homelevel", 1003).Int("SocreMin", 0),
                              MonitorOperation::Plus, BI::ObtainPath::GM);
  ASSERT_EQ(HeroicInstanceLevelOr(0), 3);
  ASSERT_FALSE(Store().TaskIsArise(3));
  SetRows("table_task_newhome",
          "id,TaskSw,TaskSwPara1,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,CountingRange,TaskGroupId\n"
          "3,6,2,9,-1,-1,1,-1,0\n"
          "4,6,9,9,-1,-1,1,-1,0\n");
  ReloadPlayer();
  EXPECT_TRUE(Store().TaskIsArise(3)) << "level 2 has passed";
  EXPECT_EQ(std::ranges::count(Ids(Store().GetNewHomelandTasks()), "3"), 1) << "and is up";
  EXPECT_FALSE(Store().TaskIsArise(4)) << "level 9 is still ahead";
}

// The island's first twig task sends a new player to the Old Stump. Over the shipped tables, the six Lv.1 twigs of its
// two merges come from one stock of the stump's taps on nearly every try, and in nine taps or so on average: with half
// its taps giving pebbles, four players in ten ran the stump dry and waited for it.
TEST(ShippedChain, TheFirstTwigTaskIsDoneWithinOneStockOfTheOldStumpsTaps) {
  LoadTables();
  const TableRow task("table_task_newhome", 1003);
  const int twig = task.Int("TaskAimPara3");
  const int needed = 3 * task.Int("TaskAimPara4");
  const TableRow stump("table_article", task.Int("FocusName"));
  const int stock = stump.Int("ClickMin1");
  float perTap = 0;
  DropLogic logic;
  for (const DropEntityData& row :
       logic.DropProbability(9998, DropInputDropData::Of(stump.Int("ClickDropId1"))).dataList) {
    if (row.dropItemType == GameConstants::GAMEOBJECT_SPRITE_ARTICLE && row.tableId == twig) perTap += row.probaility;
  }
  ASSERT_GT(perTap, 0.0f) << "the stump gives the task's twig";
  EXPECT_LE(static_cast<float>(needed) / perTap, 9.5f) << "taps on average";
  // The chance of at least `needed` twigs in `stock` taps.
  double enough = 0;
  for (int twigs = needed; twigs <= stock; ++twigs) {
    enough += std::tgamma(stock + 1.0) / (std::tgamma(twigs + 1.0) * std::tgamma(stock - twigs + 1.0)) *
              std::pow(perTap, twigs) * std::pow(1.0 - perTap, stock - twigs);
  }
  EXPECT_GE(enough, 0.9) << "within one stock of " << stock << " taps";
}

}  // namespace
}  // namespace fern
