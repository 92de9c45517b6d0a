#include <gtest/gtest.h>

#include <vector>

#include "account/notifications/notification_body.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "outpost/messages.h"
#include "outpost/outpost_proxy.h"
#include "outpost/outpost_task_control.h"
#include "persistence/player.h"
#include "progression/level_control.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

// Completes the plan's tasks and gives each of the outpost's levels three stars.
void FinishPlan(Player& player, int planId) {
  for (const Ptr<TaskModel>& task : *player.outpostTask->GetTaskModel(planId)) task->taskStuta = TaskStuta::Completed;
}

void GiveStars(Player& player, int levelId, int stars) {
  player.levelControl->Data().GetLevelData(levelId).CurrentStarNum = stars;
}

class OutpostStore : public testing::Test {
 protected:
  void SetUp() override {
    LoadTables();
    player = &LoadPlayer();
    outposts = player->outpost.Get();
  }

  Player* player = nullptr;
  OutpostProxy* outposts = nullptr;
};

TEST_F(OutpostStore, ANewPlayerStandsAtTheFirstPlanOfEachOutpostWithOnlyTheFirstOpen) {
  for (int k = 1; k <= 4; ++k) {
    const Ptr<OutpostChapterData> record = outposts->ChapterData(k);
    ASSERT_TRUE(record) << k;
    EXPECT_EQ(record->planId, k * 100 + 1);
    EXPECT_EQ(outposts->PlanId(k)->Data(), k * 100 + 1);
    EXPECT_EQ(record->step, 0);
    EXPECT_EQ(record->statu, k == 1 ? 1 : 0);
    EXPECT_EQ(record->IsEnteredOutpost, k == 1);
    ASSERT_EQ(record->rewardDatas.size(), 3u);
  }
  EXPECT_FALSE(outposts->ChapterData(5));
  EXPECT_EQ(outposts->GetMaxUnlockOutpostId(), 1);
  EXPECT_FALSE(outposts->IsFirstOutpostIsComplete());
  EXPECT_TRUE(outposts->IsPlanPassed(100));
  EXPECT_FALSE(outposts->IsPlanPassed(101));
  EXPECT_EQ(outposts->GetPlanId(5), 401);
  EXPECT_EQ(outposts->GetPlanId(0), 101);
  EXPECT_EQ(outposts->AdId, 5) << "base row 209";
  // Level 100 stands first in the first outpost; every plan's levels follow in order.
  const std::vector<int>& first = outposts->GetLevelIds(1);
  ASSERT_GE(first.size(), 16u);
  EXPECT_EQ(first.front(), 100);
  EXPECT_EQ(outposts->GetOutpostId(201), 1);
  EXPECT_EQ(outposts->GetOutpostId(216), 2);
  EXPECT_EQ(outposts->GetOutpostId(9998), -1);
}

// A plan passes only with its tasks done and its stars there; one check may pass several plans, and the last plan of
// the first outpost opens the second.
TEST_F(OutpostStore, PlansPassOnTasksAndStarsAndTheLastOpensTheNextOutpost) {
  std::vector<int> passed;
  std::vector<int> seen;
  Object owner;
  Subscriptions bus;
  bus.Add(MSG_OUTPOST_ON_PLAN_COMPLTED, {&owner, [&](int plan) { passed.push_back(plan); }});
  outposts->AddChangeListener({&owner, [&](int plan, int) { seen.push_back(plan); }});

  outposts->CheckPlanIdChange(1);
  EXPECT_TRUE(passed.empty()) << "the tasks of 101 are not done";
  FinishPlan(*player, 101);
  outposts->CheckPlanIdChange(1);
  EXPECT_TRUE(passed.empty()) << "101 asks for a star";
  GiveStars(*player, 100, 3);
  FinishPlan(*player, 102);
  outposts->CheckPlanIdChange(1);
  EXPECT_EQ(passed, (std::vector<int>{101, 102})) << "three stars suffice for 102 as well";
  EXPECT_EQ(seen, (std::vector<int>{102, 103}));
  EXPECT_EQ(outposts->ChapterData(1)->planId, 103);
  EXPECT_TRUE(outposts->IsPlanPassed(102));

  for (int plan = 103; plan <= 108; ++plan) FinishPlan(*player, plan);
  for (const int level : outposts->GetLevelIds(1)) GiveStars(*player, level, 3);
  passed.clear();
  outposts->CheckPlanIdChange(1);
  EXPECT_EQ(passed, (std::vector<int>{103, 104, 105, 106, 107, 108}));
  EXPECT_EQ(outposts->ChapterData(1)->planId, 108) << "the last plan stays";
  EXPECT_EQ(outposts->ChapterData(2)->statu, 1);
  EXPECT_EQ(outposts->GetMaxUnlockOutpostId(), 2);
  EXPECT_TRUE(outposts->IsFirstOutpostIsComplete());

  // Saved: a new login finds the same.
  outposts = ReloadPlayer().outpost.Get();
  EXPECT_EQ(outposts->PlanId(1)->Data(), 108);
  EXPECT_EQ(outposts->GetMaxUnlockOutpostId(), 2);
}

// A replaced level takes its place in the list, is asked for by either id, and comes back after a new login; a second
// replacement and one of a level outside the list answer false.
TEST_F(OutpostStore, AReplacedLevelKeepsItsPlaceAcrossALogin) {
  ASSERT_TRUE(outposts->IsHasLevelID(2, 216));
  EXPECT_TRUE(outposts->ReplaceLevel(2, 216, 990));
  EXPECT_FALSE(outposts->ReplaceLevel(2, 216, 991));
  EXPECT_FALSE(outposts->IsHasLevelID(2, 216));
  EXPECT_TRUE(outposts->IsHasLevelID(2, 990));
  EXPECT_EQ(outposts->GetOutpostId(216), 2);
  EXPECT_EQ(outposts->GetOutpostId(990), 2);
  EXPECT_FALSE(outposts->ReplaceLevel(3, 201, 992)) << "201 is not in the third outpost";

  outposts = ReloadPlayer().outpost.Get();
  EXPECT_TRUE(outposts->IsHasLevelID(2, 990));
  EXPECT_FALSE(outposts->IsHasLevelID(2, 216));
  EXPECT_FALSE(outposts->IsHasLevelID(3, 992));
  EXPECT_EQ(outposts->GetMaxLevelId(6), 0);
}

// A new outpost's prizes cool down from its creation; the advert takes its seconds off every slot; the prize rows are
// picked by the credited stars.
TEST_F(OutpostStore, PrizesStartCoolingDownAndTheAdvertShortensThem) {
  const std::vector<Ptr<UIOutpostRewardData>>& slots = *outposts->RewardDatas(1);
  ASSERT_EQ(slots.size(), 3u);
  const OutPostPrizeTableData* row = outposts->outpostPrizeTabData.GetOutpostPrizeData(1, 0);
  ASSERT_TRUE(row);
  const int64_t now = TimeHelper::GetTimeStamp(false);
  for (const Ptr<UIOutpostRewardData>& slot : slots) {
    EXPECT_EQ(slot->stuta, 1);
    EXPECT_NEAR(static_cast<double>(slot->timerStamp), static_cast<double>(now + row->ResetTime + 1), 2);
  }
  EXPECT_EQ(slots[0]->rewarsID, row->Award_1);
  EXPECT_EQ(slots[2]->rewarsID, row->Award_3);
  EXPECT_TRUE(outposts->JudgeRewardAllReceived(1));
  EXPECT_EQ(outposts->GetMinTimerRewardIndex(1), 0);
  EXPECT_TRUE(outposts->OutpostRewardAdIsReady(1));

  slots[0]->timerStamp = 500;
  slots[1]->timerStamp = 300;
  slots[2]->timerStamp = 300;
  EXPECT_EQ(outposts->GetMinTimerRewardIndex(1), 1);
  slots[0]->stuta = 0;
  EXPECT_FALSE(outposts->JudgeRewardAllReceived(1));
  EXPECT_FALSE(outposts->OutpostRewardAdIsReady(1));

  // An answer without a played advert, or a failed one, moves nothing.
  outposts->PlayAdCallBack(outposts->AdId, true);
  EXPECT_EQ(slots[1]->timerStamp, 300);
  outposts->playAdOutpostId = 1;
  outposts->PlayAdCallBack(outposts->AdId, false);
  EXPECT_EQ(slots[1]->timerStamp, 300);
  EXPECT_EQ(outposts->playAdOutpostId, -1);
  outposts->playAdOutpostId = 1;
  outposts->PlayAdCallBack(outposts->AdId, true);
  EXPECT_EQ(slots[1]->timerStamp, 300 - row->Advertisement);
  EXPECT_EQ(outposts->playAdOutpostId, -1);

  // Tiers by stars: inclusive ranges, and the last row past them.
  const auto tier = [&](int stars) { return outposts->outpostPrizeTabData.GetOutpostPrizeData(1, stars)->StarMinNum; };
  EXPECT_EQ(tier(0), 0);
  EXPECT_EQ(tier(9), 0);
  EXPECT_EQ(tier(10), 10);
  EXPECT_EQ(tier(60), 20);
  EXPECT_EQ(tier(61), 20);
  EXPECT_EQ(tier(-1), 20);

  NotificationBody body;
  slots[0]->stuta = 1;
  slots[0]->timerStamp = 2000000000;
  outposts->GetRewardCompleteTime_1(body);
  outposts->GetRewardCompleteTime_2(body);
  ASSERT_EQ(body.Msgs.size(), 2u);
  EXPECT_EQ(body.Msgs[0].dateTime, DateTime::FromMilliseconds(int64_t{2000000000} * 1000));
  EXPECT_NE(body.Msgs[1].dateTime, DateTime::FromMilliseconds(int64_t{2000000000} * 1000)) << "outpost 2 is locked";
}

// An archive that lost a slot gets it back at load, cooling down; the slots saved are the live ones.
TEST_F(OutpostStore, AMissingPrizeSlotIsFilledAtLoad) {
  std::vector<Ptr<UIOutpostRewardData>>& slots = *outposts->RewardDatas(3);
  slots.resize(1);
  slots[0]->stuta = 0;
  outposts = ReloadPlayer().outpost.Get();
  const std::vector<Ptr<UIOutpostRewardData>>& loaded = *outposts->RewardDatas(3);
  ASSERT_EQ(loaded.size(), 3u);
  EXPECT_EQ(loaded[0]->stuta, 0);
  const OutPostPrizeTableData* row = outposts->outpostPrizeTabData.GetOutpostPrizeData(3, 0);
  EXPECT_EQ(loaded[1]->rewarsID, row->Award_3);
  EXPECT_EQ(loaded[2]->stuta, 1);
}

// Tasks: three to each plan, -1 places done from the start; a table whose id changed, or a stored id that is no number,
// resets that task and keeps the others.
TEST_F(OutpostStore, TasksFollowTheTableAndABlankIdIsReset) {
  OutpostTaskControl& tasks = *player->outpostTask;
  const TaskList& first = *tasks.GetTaskModel(101);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->taskId, "4011");
  EXPECT_EQ(first[0]->taskStuta, TaskStuta::Initiated);
  EXPECT_EQ(first[0]->taskAimType, TaskAimType::Merged);
  EXPECT_EQ(first[2]->taskId, "-1");
  EXPECT_EQ(first[2]->taskStuta, TaskStuta::Completed);
  EXPECT_EQ(first[2]->taskAimType, TaskAimType::None);
  EXPECT_TRUE(tasks.AllTaskCompleted(999));
  EXPECT_FALSE(tasks.AllTaskCompleted(101));

  first[0]->taskOwnedNum = 1;
  first[0]->taskStuta = TaskStuta::OnGoning;
  first[1]->taskId = "";  // as a task whose id the table lacked was saved
  first[1]->taskOwnedNum = 5;
  tasks.GetTaskModel(102)->front()->taskId = "4999";
  const TaskList& loaded = *ReloadPlayer().outpostTask->GetTaskModel(101);
  EXPECT_EQ(loaded[0]->taskOwnedNum, 1) << "a matching task keeps its progress";
  EXPECT_EQ(loaded[1]->taskId, "4012");
  EXPECT_EQ(loaded[1]->taskOwnedNum, 0);
  EXPECT_EQ(loaded[1]->taskStuta, TaskStuta::Initiated);
  EXPECT_EQ(GameServer::GetInstance().player->outpostTask->GetTaskModel(102)->front()->taskId, "4021");
}

}  // namespace
}  // namespace fern
