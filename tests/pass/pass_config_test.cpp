#include "pass/pass_config.h"

#include <gtest/gtest.h>

#include "config/table_row.h"
#include "core/time/time_helper.h"
#include "newhome/orders/skin_config.h"
#include "platform/app/clock.h"
#include "services/activity_stand_in.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

int64_t Local(int year, int month, int day, int hour = 0) {
  return TimeHelper::GetLocalUnixTimeStamp(DateTime(year, month, day, hour));
}

class PassTables : public testing::Test {
 protected:
  void SetUp() override {
    LoadTables();
    PassConfig::Reload();
  }
};

// The shipped seasons follow one another without a gap: each is announced before the last closes, runs 27 days and
// keeps its last day for the rewards; each running day offers three daily tasks, and each week the weekly ones.
TEST_F(PassTables, TheShippedSeasonsFollowOneAnotherWithTasksForEveryDay) {
  ASSERT_GE(PassConfig::passInfos.Count(), 2);
  const PassInfo* previous = nullptr;
  for (const auto& [id, info] : PassConfig::passInfos) {
    EXPECT_EQ(info->GetPointMaxLevel(), 30) << id;
    EXPECT_EQ(info->MaxScore, info->PointInfo().back()->Score);
    EXPECT_EQ(info->RewardTimeStamp - info->StartTimeStamp, 27 * 86400) << "no summer time here";
    EXPECT_EQ(info->CloseTimeStamp - info->RewardTimeStamp, 86400);
    // The track's last card pictures the final prize as it is worn, as the display beside it shows it.
    SkinConfig::LoadConfig();
    const SkinInfo* prize = SkinConfig::Find(info->UltimatePrizeSkinId, info->Parameter1);
    ASSERT_NE(prize, nullptr) << id;
    EXPECT_EQ(info->UltimatePrizeImg, prize->UIShowId) << id;
    if (previous) {
      EXPECT_EQ(info->StartTimeStamp, previous->CloseTimeStamp) << id;
      EXPECT_LT(info->PreviewTimeStamp, previous->CloseTimeStamp);
    }
    for (int day = 0; day < 27; ++day) {
      const int64_t noon = info->StartTimeStamp + day * 86400 + 43200;
      EXPECT_EQ(info->GetTasks(noon, PassTaskType::DAY).size(), 3u) << id << " day " << day;
      EXPECT_EQ(info->GetTasks(noon, PassTaskType::WEEK).size(), 5u) << id << " day " << day;
      // A week's tasks end by the time the season's running does, which the pass's own timer counts down to.
      for (const Ptr<PassTaskInfo>& task : info->GetTasks(noon, PassTaskType::WEEK))
        EXPECT_LE(task->EndTimeStamp, info->RewardTimeStamp) << id << " day " << day;
    }
    previous = info.Get();
  }
  // A buff step counts both its rewards into the season's totals.
  const PassInfo& first = *PassConfig::passInfos.begin()->second;
  EXPECT_EQ(first.PhyBuffReward, -10);
  EXPECT_EQ(first.PhyBuffTotal, first.PhyBuffFree + first.PhyBuffVip - 10);
  EXPECT_EQ(first.OrderBuffTotal, first.OrderBuffFree + first.OrderBuffVip - 10);
}

// The stand-in's calendar lists the seasons that the tables hold, at Greenwich.
TEST_F(PassTables, TheStandInsCalendarListsTheSameSeasons) {
  platform::Clock::SetTimeZone(0);
  PassConfig::Reload();
  const nlohmann::json pass = services::ActivityStandIn::StandardSchedule().at("season_pass");
  const int64_t anchor = pass.at("anchor").get<int64_t>();
  const int64_t period = pass.at("period").get<int64_t>();
  int64_t k = 0;
  for (const auto& [id, info] : PassConfig::passInfos) {
    const int64_t begins = anchor + k++ * period;
    EXPECT_EQ(info->StartTimeStamp, begins + pass.at("start").get<int64_t>()) << id;
    EXPECT_EQ(info->PreviewTimeStamp, begins + pass.at("preview").get<int64_t>()) << id;
    EXPECT_EQ(info->RewardTimeStamp, begins + pass.at("reward").get<int64_t>()) << id;
    EXPECT_EQ(info->CloseTimeStamp, begins + pass.at("close").get<int64_t>()) << id;
  }
}

// Phases begin at their own second, a track's steps count their points from the one before, and tasks open in the
// hours after the start that their row gives.
TEST_F(PassTables, PhasesStepsAndTaskWindows) {
  SetRows("table_pass",
          "id,PassPointId,PreviewTimeStamp,StartTimeStamp,RewardTimeStamp,CloseTimeStamp\n"
          "901,9,2030.1.1.0.0.0,2030.1.2.10.0.0,2030.1.20.0.0.0,2030.1.21.0.0.0\n"
          "902,9,2030.1.1.0.0.0,2030.1.2.10.0.0,2030.1.20.0.0.0,2030.1.21.0.0.0");
  SetRows("table_pass_points",
          "id,PassPointId,Score,FreeRewardType,FreeRewardNum,PassRewardNum\n"
          "901,9,100,3,5,2\n902,9,250,1013,50,10\n903,9,400,1,1,1");
  SetRows("table_pass_task",
          "id,PassId,SubTaskType,TaskSwPara1,TaskSwPara2,TaskAimPara4\n"
          "90101,901,2,24,48,5\n90102,901,3,0,168,20");
  PassConfig::Reload();

  const Ptr<PassInfo> season = PassConfig::GetPassById(901);
  ASSERT_TRUE(season);
  const int64_t start = Local(2030, 1, 2, 10);
  EXPECT_TRUE(season->IsInState(PassState::PRE, start - 1));
  EXPECT_TRUE(season->IsInState(PassState::START, start));
  EXPECT_TRUE(season->IsInState(PassState::CLOSE, Local(2030, 1, 21)));
  EXPECT_FALSE(season->IsInState(PassState::REWARD, Local(2030, 1, 21)));
  EXPECT_EQ(PassConfig::GetPass(PassState::START, start)->Id, 901) << "the first in table order";
  EXPECT_EQ(PassConfig::GetPasses(PassState::START, start).size(), 2u);

  const std::vector<Ptr<PassPointItem>>& steps = season->PointInfo();
  EXPECT_EQ(steps[0]->NeedScore, 100);
  EXPECT_EQ(steps[1]->NeedScore, 150);
  EXPECT_EQ(steps[2]->NeedScore, 150);
  EXPECT_EQ(season->GetPointLevel(99), 0);
  EXPECT_EQ(season->GetPointLevel(250), 2);
  EXPECT_EQ(season->GetPointLevel(9999), 3);
  EXPECT_EQ(season->GetPointNextScore(250), 400);
  EXPECT_EQ(season->GetPointNextScore(400), 400);
  EXPECT_EQ(season->MaxScore, 400);
  EXPECT_EQ(season->BoxBuffReward, 7) << "a chest buff step counts its free and its better reward";
  EXPECT_EQ(PassConfig::GetPassById(902)->TaskInfo().Count(), 0) << "a season without tasks is still taken";

  const int64_t dayOne = start + 86400;
  EXPECT_TRUE(season->GetTasks(dayOne - 1, PassTaskType::DAY).empty());
  EXPECT_EQ(season->GetTasks(dayOne, PassTaskType::DAY).size(), 1u);
  EXPECT_EQ(season->GetTasks(dayOne + 86399, PassTaskType::DAY).size(), 1u);
  EXPECT_TRUE(season->GetTasks(dayOne + 86400, PassTaskType::DAY).empty());
  EXPECT_EQ(season->GetTasks(start, PassTaskType::WEEK).size(), 1u);
}

// A shortfall finds the gift row whose range holds it; below them all the first, above them all the last, and none in a
// gap between two ranges.
TEST_F(PassTables, GiftRowsByShortfall) {
  SetRows("table_pass_gift", "id,PopulationMin,PopulationMax,SystemID,Power\n1,1,10,104,10\n2,20,30,105,30");
  PassGiftConfig::loaded = false;
  PassGiftConfig::LoadConfig();
  const auto system = [](int value) {
    const PassGiftConfig::GiftConfig* row = PassGiftConfig::GetConfig(value);
    return row ? row->SystemID : -1;
  };
  EXPECT_EQ(system(0), 104);
  EXPECT_EQ(system(10), 104);
  EXPECT_EQ(system(15), -1);
  EXPECT_EQ(system(20), 105);
  EXPECT_EQ(system(40), 105);
  PassGiftConfig::loaded = false;
}

}  // namespace
}  // namespace fern
