#include "activities/operational_activities.h"

#include <gtest/gtest.h>

#include "activities/messages.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/scheduler.h"
#include "hud/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/storage_manager.h"
#include "platform/app/clock.h"
#include "platform/app/log.h"
#include "platform/app/random.h"
#include "progression/level_control.h"
#include "specials/bubbles/messages.h"
#include "tasks/messages.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"
#include "ui/messages.h"

namespace fern {
namespace {

using platform::Clock;
using Buff = ActivityBuffType;

constexpr int64_t kNow = 1'800'000'000;
constexpr int kLevel = 3101;
constexpr int kBuff = 3301;
constexpr int kCasual = 3401;
constexpr int kOrder = 3601;

// What the manager tells the rest of the game.
struct Heard : Object {
  std::vector<std::pair<int, ActivityState>> states;
  std::vector<std::pair<int, int>> deleted;
  std::vector<DropEntityData> drops;
  std::vector<DropEntityData> bubbles;
  std::vector<std::string> tips;
  std::vector<int> marks;
  int articleFlags = 0;
  Subscriptions subscriptions;

  Heard() {
    subscriptions.Add(MSG_ACTIVITY_CHANGE_STATE,
                      {this, [this](int id, ActivityState s) { states.emplace_back(id, s); }});
    subscriptions.Add(MSG_ACTIVITY_DELETE_DATA, {this, [this](int id, int level) { deleted.emplace_back(id, level); }});
    subscriptions.Add(MSG_DROP_ITEM_EVENT, {this, [this](DropEntityData drop) { drops.push_back(drop); }});
    subscriptions.Add(MSG_DROP_BUBBLE_SUPER, {this, [this](DropEntityData drop) { bubbles.push_back(drop); }});
    subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {this, [this](std::string text) { tips.push_back(text); }});
    subscriptions.Add(MSG_HUD_SHOW_MULTI_ICONMARK,
                      {this, [this](int people, MultiIconMark_Type, std::vector<std::pair<int, int>>, Action<int>) {
                         marks.push_back(people);
                       }});
    subscriptions.Add(MSG_ACTIVITY_ORDER_ARTICLE_FLAG, {this, [this](std::set<int>) { ++articleFlags; }});
  }
};

class ActivityManager : public testing::Test {
 protected:
  void SetUp() override {
    Clock::UseManual(kNow * 1000);
    Scheduler::GetInstance().AddListeners();
    LoadTables();
    // Buffs that hold wherever a unit test stands: the scope "other".
    SetRows("table_activity",
            "id,ActivityType,ActivityBuffType,ActivityBuffScope,ActivityIndex,LevelId\n"
            "3302,3,64,16,3,9998\n"
            "3303,2,128,16,2,9998");
    SetCell("table_activity", kBuff, "ActivityBuffScope", 17);
    SetRows("table_level", "id\n9101");  // the level activity's own map
    LoadPlayer();
    ActivityConfig::LoadConfig();
    Start();
  }

  // A manager on the archive, as the data load makes it.
  void Start() {
    if (manager) {
      manager->SyncData();
      StorageManager::GetInstance().DepositoryTable(GameConstants::STORAGE_TABLE_OPERATIONALACTIVITIES);
      StorageManager::GetInstance().SaveDepositoryOri(false);
      manager->ChangeUser();
    }
    manager = Make<OperationalActivities>();
    const Ptr<NVSObjectNode> root =
        StorageManager::GetInstance().LoadSync(GameConstants::STORAGE_TABLE_OPERATIONALACTIVITIES);
    manager->Init(root, root->Name(), true);
    manager->LoadArchive();
    GameServer::GetInstance().SetOperationalActivities(manager);
  }

  // Phases that begin `pre` seconds from now and last `length` seconds each.
  static ServerActivityData Run(int id, int64_t pre, int length = 1000) {
    const int begins = static_cast<int>(Clock::UnixSeconds() + pre);
    return {.act_id = id,
            .line_id = id * 100,
            .play_number = 1,
            .preview_time = begins,
            .start_time = begins + length,
            .reward_time = begins + 2 * length,
            .close_time = begins + 3 * length};
  }
  // The same, placed so that the phase holds now.
  static ServerActivityData InPhase(int id, ActivityState state, int length = 1000) {
    return Run(id, -static_cast<int64_t>(static_cast<int>(state) - 1) * length - 1, length);
  }
  void Reply(std::vector<ServerActivityData> open, std::vector<int> close = {}) {
    manager->CheckActivity(
        {.open = std::move(open), .close = std::move(close), .server_timestamp = Clock::UnixSeconds()});
  }
  void After(double seconds) {
    for (double left = seconds; left > 0; left -= 1) {
      Clock::Advance(std::min(left, 1.0));
      Scheduler::GetInstance().Update();
    }
  }
  Ptr<ActivityBundle> Bundle(int id) const { return manager->Bundle(id); }
  static int Score(const ActivityInfo& info, int position) { return info.PointInfo()->items.at(position)->Score; }

  Ptr<OperationalActivities> manager;
  Heard heard;
};

// A level activity earns its reward phase only with its fourth reward reached; one that reached less has its make-up
// spent and no bundle, whether the reply finds it in the reward phase or its running phase ends.
TEST_F(ActivityManager, TheRewardPhaseNeedsTheFourthPointReward) {
  Reply({InPhase(kLevel, ActivityState::START)});
  const Ptr<ActivityBundle> running = Bundle(kLevel);
  ASSERT_TRUE(running);
  const ActivityInfo& info = *running->ActivityInfo;
  running->ActivityData->activityScore = Score(info, 3);
  EXPECT_EQ(heard.states, (std::vector<std::pair<int, ActivityState>>{{kLevel, ActivityState::START}}));

  After(1000);
  EXPECT_EQ(running->ActivityState, ActivityState::REWARD);
  EXPECT_FALSE(running->ActivityData->repurchase);
  EXPECT_EQ(heard.states.back(), std::make_pair(kLevel, ActivityState::REWARD));

  // A new session finds it in the reward phase, having reached only the third reward.
  running->ActivityData->activityScore = Score(info, 2);
  Start();
  Reply({InPhase(kLevel, ActivityState::REWARD)});
  EXPECT_FALSE(Bundle(kLevel));
  manager->OnCloseReward(nullptr);  // nothing to close
  Reply({InPhase(kLevel, ActivityState::START)});
  ASSERT_TRUE(Bundle(kLevel)) << "the next reply makes the running bundle";
  EXPECT_TRUE(Bundle(kLevel)->ActivityData->repurchase) << "the make-up is spent";
}

// Every reward reached and the better track bought: a casual activity skips its reward phase, and when its running
// phase ends it closes but still reports the reward phase.
TEST_F(ActivityManager, ACasualActivityWithEverythingReachedSkipsItsRewardPhase) {
  Reply({InPhase(kCasual, ActivityState::START)});
  const Ptr<ActivityBundle> bundle = Bundle(kCasual);
  ASSERT_TRUE(bundle);
  const PointList& points = *bundle->ActivityInfo->PointInfo();
  bundle->ActivityData->activityScore = points.items.back()->Score;
  bundle->ActivityData->isVip = true;
  After(1000);
  EXPECT_EQ(bundle->ActivityState, ActivityState::CLOSE);
  EXPECT_TRUE(bundle->ActivityData->repurchase);
  EXPECT_EQ(heard.states.back(), std::make_pair(kCasual, ActivityState::REWARD));

  Start();
  Reply({InPhase(kCasual, ActivityState::REWARD)});
  EXPECT_FALSE(Bundle(kCasual));
}

// A second reply with the same activities changes nothing; a closed one loses its data at every reply, and only a
// map of its own is made afresh, never a home map.
TEST_F(ActivityManager, RepliesMakeEachBundleOnceAndClosedActivitiesLoseTheirData) {
  Reply({InPhase(kBuff, ActivityState::PRE), InPhase(kOrder, ActivityState::START)});
  EXPECT_EQ(Bundle(kBuff)->ActivityState, ActivityState::PRE);
  EXPECT_EQ(Bundle(kBuff)->LeftTime, 999);
  const size_t messages = heard.states.size();
  const Ptr<ActivityBundle> first = Bundle(kOrder);
  Reply({InPhase(kBuff, ActivityState::PRE), InPhase(kOrder, ActivityState::START)});
  EXPECT_EQ(heard.states.size(), messages);
  EXPECT_EQ(Bundle(kOrder), first);

  LevelControl& levels = *GameServer::GetInstance().player->levelControl;
  const auto played = [&](int level) { levels.SetOnGoingScoreNum(level, 50); };
  played(9101);
  played(9998);
  Reply({}, {kLevel, kCasual});
  EXPECT_EQ(levels.GetLevelOnGoingScoreNum(9101), 0);
  played(9101);
  Reply({}, {kLevel, kCasual});
  EXPECT_EQ(heard.deleted,
            (std::vector<std::pair<int, int>>{{kLevel, 9101}, {kCasual, -1}, {kLevel, 9101}, {kCasual, -1}}));
  EXPECT_EQ(levels.GetLevelOnGoingScoreNum(9101), 0);
  EXPECT_EQ(levels.GetLevelOnGoingScoreNum(9998), 50);

  // The clean-up by time keeps the same guard.
  SetCell("table_activity", kOrder, "ActivityType", 1);
  ActivityConfig::ClearConfig();
  Reply({}, {kOrder});
  manager->DeleteOutDateActivity(kNow);
  EXPECT_EQ(levels.GetLevelOnGoingScoreNum(9998), 50) << "a level activity on the new homeland";

  // Nor the homeland, whichever way the activity closes.
  SetCell("table_activity", kOrder, "LevelId", 9999);
  ActivityConfig::ClearConfig();
  played(9999);
  Reply({InPhase(kOrder, ActivityState::START)});
  Reply({}, {kOrder});
  EXPECT_EQ(levels.GetLevelOnGoingScoreNum(9999), 50) << "a level activity on the homeland, closed in a reply";
  Reply({InPhase(kOrder, ActivityState::START)});
  manager->DeleteOutDateActivity(kNow);
  EXPECT_EQ(levels.GetLevelOnGoingScoreNum(9999), 50) << "and closed by time";
}

// With 299 seconds left when the running phase begins, the tip shows at 240, 180, 120 and 60 seconds.
TEST_F(ActivityManager, TheEndOfARunningActivityIsAnnouncedEachMinuteOfItsLastFive) {
  Reply({InPhase(kBuff, ActivityState::START, 300)});
  ASSERT_EQ(Bundle(kBuff)->LeftTime, 299);
  After(300);
  EXPECT_EQ(heard.tips.size(), 4u);
  EXPECT_TRUE(Bundle(kBuff)->EndHint);
  EXPECT_EQ(Bundle(kBuff)->ActivityState, ActivityState::REWARD);
}

// Buffs are what the running activities lend together: one that ends takes away only its own part, and a ranking's
// buff ends with its running phase too.
TEST_F(ActivityManager, BuffsFollowTheRunningActivities) {
  Reply({InPhase(kBuff, ActivityState::START, 100), InPhase(3302, ActivityState::START, 200),
         InPhase(3303, ActivityState::START, 100)});
  EXPECT_TRUE(manager->HasBuff(Buff::MERGE));
  EXPECT_TRUE(manager->HasBuff(Buff::BUILD_ACC));
  EXPECT_TRUE(manager->HasBuff(Buff::BUILD));
  EXPECT_FALSE(manager->HasBuff(static_cast<Buff>(65))) << "one flag at a time";
  EXPECT_FALSE(manager->HasBuff(Buff::PICK));

  After(100);
  EXPECT_TRUE(manager->HasBuff(Buff::MERGE)) << "the other activity still lends it";
  EXPECT_FALSE(manager->HasBuff(Buff::BUILD_ACC));
  EXPECT_FALSE(manager->HasBuff(Buff::BUILD)) << "the ranking has ended its running phase";
  After(300);
  EXPECT_FALSE(manager->HasBuff(Buff::MERGE));
}

// The map reports a casual point item twice, once for any casual activity and once for the current one: it counts
// once. The stages it newly reaches are collected, each once.
TEST_F(ActivityManager, ACasualPointItemCountsOnce) {
  Reply({InPhase(kCasual, ActivityState::START)});
  const Ptr<ActivityBundle> bundle = Bundle(kCasual);
  manager->SetCurActivityBundle(bundle);
  const int first = Score(*bundle->ActivityInfo, 0);
  Notify(MSG_ACTIVITY_ADD_NEW_SCORE, 16, kCasual, first, Cell(2, 3), Vec3(0));
  Notify(MSG_ACTIVITY_GET_SCORE, kCasual, first, Cell(2, 3), Vec3(0));
  EXPECT_EQ(bundle->ActivityData->activityScore, first);

  Clock::Advance(1.0 / 30);  // the next frame's item, of the same size and place, is another
  Clock::BeginFrame();
  Notify(MSG_ACTIVITY_GET_SCORE, kCasual, first, Cell(2, 3), Vec3(0));
  EXPECT_EQ(bundle->ActivityData->activityScore, 2 * first);
}

// Points for a level activity count only while it is the current one; each reward reached drops once.
TEST_F(ActivityManager, ALevelActivityCountsOnlyAsTheCurrentOneAndDropsEachRewardOnce) {
  Reply({InPhase(kLevel, ActivityState::START)});
  const Ptr<ActivityBundle> bundle = Bundle(kLevel);
  const ActivityInfo& info = *bundle->ActivityInfo;
  Notify(MSG_ACTIVITY_GET_SCORE, kLevel, 1000, Cell(0), Vec3(0));
  EXPECT_EQ(bundle->ActivityData->activityScore, 0);

  manager->SetCurActivityBundle(bundle);
  Notify(MSG_ACTIVITY_GET_SCORE, kLevel, Score(info, 1), Cell(1, 1), Vec3(0));
  ASSERT_EQ(heard.drops.size(), 2u);
  EXPECT_EQ(heard.drops[1].tableId, info.PointInfo()->items[1]->TypeId);
  EXPECT_EQ(heard.drops[1].dropPlaceType, DropPlaceType::TO_SPECIFIC_LEVEL);
  EXPECT_EQ(heard.drops[1].toLevelId, 9998);
  EXPECT_EQ(heard.drops[1].bubbleId, 10);
  Notify(MSG_ACTIVITY_GET_SCORE, kLevel, 1, Cell(1, 1), Vec3(0));
  EXPECT_EQ(heard.drops.size(), 2u) << "a reward already reached is not collected again";
}

// The hidden rewards of the stages just reached are owed until their popup credits them, and the record keeps them
// over a restart; once credited nothing is owed. An activity that closes while they are still owed credits them as
// it goes, once.
TEST_F(ActivityManager, HiddenRewardsAreOwedUntilTheirPopupCreditsThem) {
  Reply({InPhase(kCasual, ActivityState::START)});
  const ActivityInfo& info = *Bundle(kCasual)->ActivityInfo;
  Notify(MSG_ACTIVITY_ADD_NEW_SCORE, 16, kCasual, Score(info, 1), Cell(0), Vec3(0));
  EXPECT_EQ(std::vector<int>(Bundle(kCasual)->ActivityData->hiddenOwed), (std::vector<int>{0, 1}));
  Start();  // a restart before the popup closed
  Reply({InPhase(kCasual, ActivityState::START)});
  EXPECT_EQ(std::vector<int>(Bundle(kCasual)->ActivityData->hiddenOwed), (std::vector<int>{0, 1}));
  manager->OnHiddenRewardsCredited(kCasual, 0, 2);
  Start();
  Reply({InPhase(kCasual, ActivityState::START)});
  EXPECT_TRUE(Bundle(kCasual)->ActivityData->hiddenOwed.empty());

  // The third stage's reward is owed when the activity closes.
  Notify(MSG_ACTIVITY_ADD_NEW_SCORE, 16, kCasual, Score(info, 2) - Score(info, 1), Cell(0), Vec3(0));
  const PointItem& third = *info.HidePointInfo->items.at(2);
  ASSERT_TRUE(OperationalActivities::IsPopupCurrency(static_cast<int64_t>(third.Type)));
  CoinProxy& coins = *GameServer::GetInstance().player->coin;
  const int before = coins.CoinValue(static_cast<int64_t>(third.Type));
  Reply({}, {kCasual});
  EXPECT_EQ(coins.CoinValue(static_cast<int64_t>(third.Type)), before + third.TypeNum);
  Reply({}, {kCasual});
  EXPECT_EQ(coins.CoinValue(static_cast<int64_t>(third.Type)), before + third.TypeNum);
}

// The better track bought before its activity is open here, as a purchase finished at start-up: it is kept, and what
// its points reached is paid once the activity opens, and once only.
TEST_F(ActivityManager, ABetterTrackBoughtBeforeTheListIsKeptAndPaidOnce) {
  Reply({InPhase(kCasual, ActivityState::START)});
  Notify(MSG_ACTIVITY_ADD_NEW_SCORE, 16, kCasual, Score(*Bundle(kCasual)->ActivityInfo, 1), Cell(0), Vec3(0));
  Start();
  heard.drops.clear();
  Notify(MSG_ACTIVITY_VIP, kCasual);
  Notify(MSG_ACTIVITY_VIP, kCasual);
  EXPECT_TRUE(heard.drops.empty());
  Start();  // a restart before the list comes
  Reply({InPhase(kCasual, ActivityState::START)});
  const Ptr<ActivityBundle> bundle = Bundle(kCasual);
  EXPECT_TRUE(bundle->ActivityData->isVip);
  EXPECT_EQ(heard.drops.size(), 2u) << "the better track's first two rewards";
  Reply({InPhase(kCasual, ActivityState::START)});
  Notify(MSG_ACTIVITY_VIP, kCasual);
  EXPECT_EQ(heard.drops.size(), 2u);
}

// The customers and order articles are placed once; a customer is served its highest open order, and finishing one
// opens the next.
TEST_F(ActivityManager, TheMiningOrdersPlaceTheirCustomersOnceAndServeTheHighestOpenOrder) {
  Reply({InPhase(kOrder, ActivityState::START, 5000)});
  const Ptr<ActivityBundle> bundle = Bundle(kOrder);
  manager->HandleOrderActivity(bundle->ActivityInfo, bundle->ActivityData, bundle->LeftTime);
  manager->HandleOrderActivity(bundle->ActivityInfo, bundle->ActivityData, bundle->LeftTime);
  ASSERT_EQ(heard.bubbles.size(), 4u) << "two customers and two articles";
  EXPECT_EQ(heard.bubbles[0].tableId, 23101);
  EXPECT_EQ(heard.bubbles[0].toLevelId, 9998);
  EXPECT_EQ(heard.bubbles[0].deathCountDown, bundle->LeftTime);

  OrderData& customer = *bundle->ActivityData->orderList.At(361);
  EXPECT_EQ(customer.orderIndex, 0);
  EXPECT_EQ(customer.needId, (std::vector<int>{20401, 20402}));
  EXPECT_EQ(customer.needCount[0] + customer.needCount[1], 3);
  manager->OnCompleteOrder(bundle, 361, 3611);
  EXPECT_EQ(customer.orderIndex, 1);
  EXPECT_EQ(customer.needId, (std::vector<int>{20402, 20403}));

  After(1);
  EXPECT_EQ(heard.marks.size(), 2u);
  EXPECT_EQ(heard.articleFlags, 1);
}

TEST_F(ActivityManager, ARefreshTakesTheFirstOfTheHighestPositivePriority) {
  const auto order = [](int id, int priority) {
    const Ptr<ActivityOrder> row = Make<ActivityOrder>();
    row->Id = id;
    row->Priority = priority;
    row->ItemIds = {id};
    row->ItemMin = {1};
    row->ItemTotal = 1;
    return row;
  };
  OrderData customer;
  customer.orderIndex = 9;
  const std::vector<Ptr<ActivityOrder>> none = {order(1, 0), order(2, 0)};
  customer.orderUnlock = {{1, true}, {2, true}};
  manager->RefreshOrder(customer, none);
  EXPECT_EQ(customer.orderIndex, 9);
  EXPECT_TRUE(customer.needId.empty());

  const std::vector<Ptr<ActivityOrder>> some = {order(1, 5), order(2, 7), order(3, 7), order(4, 9)};
  customer.orderUnlock = {{1, true}, {2, true}, {3, true}, {4, false}};
  manager->RefreshOrder(customer, some);
  EXPECT_EQ(customer.orderIndex, 1);
  EXPECT_EQ(customer.needId, (std::vector<int>{2}));
}

}  // namespace
}  // namespace fern
