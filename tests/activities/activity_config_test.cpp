/*
 * Checks how activity table rows and server replies together become the shared records in
 * ActivityConfig::activityInfos, and how orders and drops built on those tables behave. The
 * fixture loads the tables and then the config before each test; a test may then edit cells,
 * passes a reply to InitConfig and reads the resulting record. A row is read when its record is
 * first made, so an edit must come before the first reply that names the activity, or be followed
 * by ClearConfig. The order tests with hand-made orders, the drop test and the announcement test
 * need no reply.
 */
#include "activities/activity_config.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/table_row.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/drop_logic.h"
#include "platform/app/random.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using Unlock = ActivityOrder::eUnlockType;

class ActivityTables : public testing::Test {
 protected:
  void SetUp() override {
    LoadTables();
    ActivityConfig::LoadConfig();
  }

  static ServerActivityData Open(int id, int preview, int start, int reward, int close) {
    return {.act_id = id,
            .line_id = 7,
            .play_number = 2,
            .preview_time = preview,
            .start_time = start,
            .reward_time = reward,
            .close_time = close,
            .is_restart = 1};
  }
  // The id must already have been named in a reply since the last ClearConfig, because the entry
  // is dereferenced unchecked. The reference is borrowed from the shared map, so fetch it again
  // after a clear.
  static const ActivityInfo& Info(int id) { return *ActivityConfig::activityInfos.At(id); }
};

TEST_F(ActivityTables, EachPhaseHoldsFromItsOwnStampToTheNext) {
  ActivityConfig::InitConfig({.open = {Open(3301, 100, 200, 300, 400)}});
  const ActivityInfo& info = Info(3301);
  // Each phase includes its own stamp and excludes the next: with stamps 100, 200, 300 and 400,
  // time 199 is still PRE and 200 is START, while 399 is REWARD and 400 is CLOSE.
  const struct {
    int64_t time;
    ActivityState state;
  } cases[] = {{99, ActivityState::WAIT},      {100, ActivityState::PRE},    {199, ActivityState::PRE},
               {200, ActivityState::START},    {399, ActivityState::REWARD}, {400, ActivityState::CLOSE},
               {1 << 30, ActivityState::CLOSE}};
  for (const auto& [time, state] : cases) {
    // Asking about all five states at each time proves that the phases don't overlap, as well as
    // that the expected one holds.
    for (ActivityState other :
         {ActivityState::WAIT, ActivityState::PRE, ActivityState::START, ActivityState::REWARD, ActivityState::CLOSE}) {
      EXPECT_EQ(info.IsInState(other, time), other == state) << "at " << time;
    }
  }
  EXPECT_TRUE(info.Reopen);
  EXPECT_EQ(info.LineId, 7);
  EXPECT_EQ(info.PlayNumber, 2);
}

// Reported again, an activity keeps its row and lists; closed, it loses its run; after an account change its row is
// read anew.
TEST_F(ActivityTables, AReportRefreshesOnlyTheRunAndAClosedActivityIsClosedAtAnyTime) {
  ActivityConfig::InitConfig({.open = {Open(3101, 100, 200, 300, 400)}});
  const Ptr<ActivityInfo> first = ActivityConfig::activityInfos.At(3101);
  const PointList* points = first->PointInfo();
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->items.size(), 8u);
  EXPECT_EQ(first->VipPointInfo(), points) << "a level activity's better track is its ordinary list";
  EXPECT_FALSE(first->orderInfo.has_value()) << "only a mining-order activity has orders";

  // The record already exists, so this edit must stay unseen: the second reply moves the start
  // from 200 to 600 but leaves LevelId at 9101.
  SetCell("table_activity", 3101, "LevelId", 4242);
  ActivityConfig::InitConfig({.open = {Open(3101, 500, 600, 700, 800)}});
  EXPECT_EQ(ActivityConfig::activityInfos.At(3101), first);
  EXPECT_EQ(first->LevelId, 9101);
  EXPECT_EQ(first->StartTimeStamp, 600);

  ActivityConfig::InitConfig({.close = {3101}});
  EXPECT_EQ(first->LineId, -1);
  EXPECT_EQ(first->PlayNumber, -1);
  EXPECT_FALSE(first->Reopen);
  // Time 0 lies before the last reported preview stamp of 500 and would otherwise be WAIT, so
  // closing overrides the stamps.
  EXPECT_TRUE(first->IsInState(ActivityState::CLOSE, 0));

  // Clearing drops the built record, so even a reply that only closes the activity makes a new one
  // from the edited row, with LevelId 4242.
  ActivityConfig::ClearConfig();
  ActivityConfig::InitConfig({.close = {3101}});
  EXPECT_EQ(Info(3101).LevelId, 4242);
}

TEST_F(ActivityTables, OnlyAPopUpOfOneOpensByItself) {
  SetCell("table_activity", 3201, "PopUp", 2);
  SetCell("table_activity", 3301, "PopUp", 1);
  ActivityConfig::InitConfig({.open = {Open(3201, 0, 1, 2, 3), Open(3301, 0, 1, 2, 3)}});
  EXPECT_FALSE(Info(3201).PopUp);
  EXPECT_TRUE(Info(3301).PopUp);
  // At time 1 both activities are in START, and the one that doesn't open by itself is still
  // listed.
  EXPECT_EQ(ActivityConfig::GetActivitys(ActivityState::START, 1).size(), 2u);
}

TEST_F(ActivityTables, TheMiningOrdersReadTheirGroupsWeightsAndStages) {
  ActivityConfig::InitConfig({.open = {Open(3601, 0, 1, 2, 3)}});
  const ActivityInfo& info = Info(3601);
  ASSERT_TRUE(info.orderInfo.has_value());
  EXPECT_EQ(info.orderInfo->Keys(), (std::vector<int>{361, 362}));
  EXPECT_EQ(info.OrderPeople->size(), info.OrderGroupId->size());
  ASSERT_TRUE(info.orderPointInnfo);
  EXPECT_EQ(info.orderPointInnfo->items.front()->Score, 10);

  // The weights become adjoining ranges of a draw from 0 to 1: 3 of 4 gives 0 to 0.75, and the
  // remaining 1 of 4 gives 0.75 to 1.
  const ActivityOrder& first = *info.orderInfo->At(361).front();  // weights 3 and 1
  EXPECT_EQ(first.probalityMin, (std::vector<float>{0, 0.75f}));
  EXPECT_EQ(first.probalityMax, (std::vector<float>{0.75f, 1}));
}

TEST_F(ActivityTables, AnOrderAsksForItsLeastCountsAndDrawsTheRestByWeight) {
  ActivityOrder order;
  order.ItemIds = {1, 2};
  order.ItemMin = {2, 1};
  order.probalityMin = {0, 0};  // weights 0 and 5: the first never gains
  order.probalityMax = {0, 1};
  // The least counts add up to 3, so a total of 3 leaves nothing to draw, and a total of 2 doesn't
  // cut them down.
  for (const auto& [total, expected] : std::vector<std::pair<int, std::vector<int>>>{{3, {2, 1}}, {2, {2, 1}}}) {
    order.ItemTotal = total;
    EXPECT_EQ(order.RandomCount(), expected) << "total " << total;
  }
  // Two units remain after the least counts. The draws 0.3 and 0.9 both fall in the second item's
  // range, raising it from 1 to 3.
  order.ItemTotal = 5;
  platform::Random::Script({1.0f, 0.3f, 0.9f});  // a draw of exactly 1 lands nowhere and is drawn again
  EXPECT_EQ(order.RandomCount(), (std::vector<int>{2, 3}));
}

TEST_F(ActivityTables, AnOrderUnlocksByItsOwnKindAndParameterOnly) {
  // An order left at its default unlock type is open for whatever kind and parameter are asked.
  ActivityOrder always;
  EXPECT_TRUE(always.IsUnlock(Unlock::COMPLETE_ORDER, 1));
  EXPECT_TRUE(always.IsUnlock(Unlock::UNLOCK_ARTICLE, 99));
  ActivityOrder article;
  article.UnlockType = Unlock::UNLOCK_ARTICLE;
  article.UnlockParam = 501;
  EXPECT_TRUE(article.IsUnlock(Unlock::UNLOCK_ARTICLE, 501));
  EXPECT_FALSE(article.IsUnlock(Unlock::UNLOCK_ARTICLE, 502));
  EXPECT_FALSE(article.IsUnlock(Unlock::COMPLETE_ORDER, 501));
}

// The level activity's task award, the miners' last stage and a cleared driftwood heap (its points and a starfish)
// each give all of their rows, never one twice.
TEST_F(ActivityTables, TheTwoRowDropsOfTheActivitiesGiveEachRowOnce) {
  // Each drop id is paired with its expected table ids in ascending order, to match the sorted
  // result below.
  const std::pair<int, std::vector<int>> drops[] = {
      {3111, {20802, 20903, 20904}}, {36016, {20802, 20805}}, {5002, {0, 50202}}};
  // Many seeds are tried so that a pass doesn't hang on one lucky random sequence.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    platform::Random::Seed(seed);
    for (const auto& [drop, rows] : drops) {
      DropLogic logic;
      std::vector<int> given;
      for (const DropEntityData& data : logic.TryDrop(9998, DropInputDropData::Of(drop)).dataList)
        given.push_back(data.tableId);
      // Only the order is evened out; a repeated or absent row still makes the lists differ.
      std::ranges::sort(given);
      EXPECT_EQ(given, rows) << "drop " << drop << ", seed " << seed;
    }
  }
}

// A fair's gate shows from the day it is announced, when its start window would close as it opens: each fair has an
// announcement of its own for those days.
TEST_F(ActivityTables, EveryFairHasAnAnnouncementForTheDaysBeforeItStarts) {
  int fairs = 0;
  for (const TableRow& row : TableRow::All("table_activity")) {
    if (row.Int("ActivityType", 0) != static_cast<int>(ActivityType::CASUAL)) continue;
    ++fairs;
    EXPECT_FALSE(row.Text("PreviewUIRes").empty()) << row.Id();
  }
  // Without this count the test would pass even if no row matched the fair type.
  EXPECT_GE(fairs, 2);
}

}  // namespace
}  // namespace fern
