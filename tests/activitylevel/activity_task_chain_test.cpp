#include <gmock/gmock.h>

#include "activities/activity_config.h"
#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activitylevel/messages.h"
#include "activitylevel/new_activity_task_control.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "progression/messages.h"
#include "tests/support/archive.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFair = 3402;
constexpr int kCome = 340201;     // met as soon as the fair starts
constexpr int kBerries = 340202;  // merge wild berries
constexpr int kClusters = 340203;
constexpr int kBasket = 340204;
constexpr int kBees = 340205;
constexpr int kFreeGift = 340211;  // the player is below the level and the group is shut
constexpr int kPaidGift = 340221;

// The berry fair's chain as shipped, but its arrival task met at once and its basket task unlocked by the one before,
// so that the whole chain can be completed by the engine's messages alone.
class ActivityTaskChain : public InterfaceTest {
 protected:
  ActivityTaskChain() {
    SetCell("table_activity_task", kCome, "TaskAimPara4", -1);
    SetCell("table_activity_task", kBasket, "TaskSw", 2);
    SetCell("table_activity_task", kBasket, "TaskSwPara1", kClusters);
    LoadPlayer();
    activities = Make<OperationalActivities>();
    GameServer::GetInstance().SetOperationalActivities(activities);
    bundle = Make<ActivityBundle>();
    bundle->ActivityState = ActivityState::START;
    bundle->ActivityInfo = Make<ActivityInfo>();
    bundle->ActivityInfo->Id = kFair;
    bundle->ActivityInfo->LevelId = 9102;
    AddEventListener(MSG_COIN_MODIFY_VALUE_ANIMATION, {this, [this](int64_t, int, Vec3, Action<float>) { ++flights; }});
  }

  static NewActivityTaskControl& Store() { return *GameServer::GetInstance().player->newActivityTaskControl; }
  static const NewActivityTaskData& Fair() { return *Store().Chain(kFair); }
  static int Coins(int64_t kind) { return GameServer::GetInstance().player->coin->CoinValue(kind); }
  static void Complete(int taskId) { Notify(MSG_NEWACTIVITY_TASK_NOTIFY_COMPLETETASK, taskId); }
  void Enter() { activities->SetCurActivityBundle(bundle); }
  void Leave() { activities->SetCurActivityBundle(nullptr); }
  void CompleteAll() {
    for (const int id : {kBerries, kClusters, kBasket, kBees}) Complete(id);
  }

  Ptr<OperationalActivities> activities;
  Ptr<ActivityBundle> bundle;
  int flights = 0;
};

// The chain is made at the fair's start with no activity current, as on the home island: the task met at once is
// completed there and then, in the fair's own chain, and so are the engine's completions that come while no activity
// is current; the chain ends, and a second start keeps it.
TEST_F(ActivityTaskChain, TasksCompleteInTheirOwnActivityWhateverIsCurrent) {
  Notify(MSG_ACTIVITY_CHANGE_STATE, kFair, ActivityState::START);
  ASSERT_TRUE(Store().Chain(kFair));
  EXPECT_THAT(std::vector<int>(Fair().taskIds.begin(), Fair().taskIds.end()),
              ElementsAre(kCome, kBerries, kClusters, kBasket, kBees));
  EXPECT_THAT(std::vector<int>(Fair().completeTaskIds.begin(), Fair().completeTaskIds.end()), ElementsAre(kCome));
  EXPECT_TRUE(Store().RewardOwed(kCome));
  ASSERT_TRUE(Store().GetTaskModel(kFair, kBees)) << "unlocked by the arrival";
  EXPECT_EQ(Store().GetTaskModel(kFair, kBees)->taskType, TaskType::NewActivityTask);

  CompleteAll();
  EXPECT_EQ(Fair().completeTaskIds.size(), 5u);
  EXPECT_THAT(Fair().unlockTaskIds, IsEmpty());

  Notify(MSG_ACTIVITY_CHANGE_STATE, kFair, ActivityState::START);
  EXPECT_EQ(Fair().completeTaskIds.size(), 5u) << "kept";
  Enter();
  EXPECT_EQ(Store().GetCompleteTaskCount(), 5);
  EXPECT_EQ(Store().GetAllTaskCount(), 5);
  EXPECT_TRUE(Store().GetArrow(kFair)) << "on after the first completion";
}

// A task's award is owed from its completion until its popup pays it, once; whatever is still owed is paid when the
// activity's data goes, and the chain goes with it.
TEST_F(ActivityTaskChain, AnAwardIsPaidOnceAndNeverLost) {
  Notify(MSG_ACTIVITY_CHANGE_STATE, kFair, ActivityState::START);
  const int gold = Coins(GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT);
  EXPECT_TRUE(Store().PayOwedReward(kCome));
  EXPECT_FALSE(Store().PayOwedReward(kCome));
  EXPECT_EQ(Coins(GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), gold + 20);

  Complete(kBees);
  const int diamonds = Coins(GameConstants::GAMEOBJECT_FIGURE_DIAMOND);
  Notify(MSG_ACTIVITY_DELETE_DATA, kFair, -1);
  EXPECT_FALSE(Store().Chain(kFair));
  EXPECT_EQ(Coins(GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), gold + 40);
  EXPECT_EQ(Coins(GameConstants::GAMEOBJECT_FIGURE_DIAMOND), diamonds + 5);
}

// The free gift waits for the whole chain and is given once, however often it is claimed; the paid one, bought in the
// fair and granted when no activity is current, goes to the fair without a flight, once.
TEST_F(ActivityTaskChain, EachGiftIsGivenOnceToItsOwnActivity) {
  Notify(MSG_ACTIVITY_CHANGE_STATE, kFair, ActivityState::START);
  ASSERT_EQ(Fair().gifts.At(1)->giftId, kFreeGift);
  ASSERT_EQ(Fair().gifts.At(2)->giftId, kPaidGift);
  Enter();
  const int diamonds = Coins(GameConstants::GAMEOBJECT_FIGURE_DIAMOND);
  Notify(MSG_NEWACTIVITY_TASK_NOTIFY_SUCCESS_BUYGIFT, 1);
  EXPECT_FALSE(Store().GetLeftGiftIsReceived()) << "not before every task is done";
  EXPECT_EQ(Coins(GameConstants::GAMEOBJECT_FIGURE_DIAMOND), diamonds);

  CompleteAll();
  Notify(MSG_NEWACTIVITY_TASK_NOTIFY_SUCCESS_BUYGIFT, 1);
  Notify(MSG_NEWACTIVITY_TASK_NOTIFY_SUCCESS_BUYGIFT, 1);
  EXPECT_TRUE(Store().GetLeftGiftIsReceived());
  EXPECT_EQ(Coins(GameConstants::GAMEOBJECT_FIGURE_DIAMOND), diamonds + 10);

  Store().BuyRightGift();
  EXPECT_EQ(Store().Record().buyingActivityId, kFair);
  views.CloseAll();
  Wait(1);
  Leave();
  const int before = Coins(GameConstants::GAMEOBJECT_FIGURE_DIAMOND);
  const int gold = Coins(GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT);
  flights = 0;
  Notify(MSG_NEWACTIVITY_TASK_NOTIFY_SUCCESS_BUYGIFT, 2);
  Notify(MSG_NEWACTIVITY_TASK_NOTIFY_SUCCESS_BUYGIFT, 2);
  EXPECT_TRUE(Fair().gifts.At(2)->isReceived);
  EXPECT_EQ(Coins(GameConstants::GAMEOBJECT_FIGURE_DIAMOND), before + 60);
  EXPECT_EQ(Coins(GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), gold + 200);
  EXPECT_EQ(flights, 0) << "no window, no flight";
}

// The tide pools carry no chain: their start makes none. A chain saved for an activity whose tasks the tables no
// longer hold, as the pools' was in a save from before, is dropped as the save is read, and its gifts no longer greet
// the player; a chain the tables still give is kept over a reload.
TEST_F(ActivityTaskChain, AChainThatTheTablesNoLongerGiveIsDroppedFromTheSave) {
  constexpr int kTidePools = 3101;
  Notify(MSG_ACTIVITY_CHANGE_STATE, kTidePools, ActivityState::START);
  EXPECT_FALSE(Store().Chain(kTidePools));
  EXPECT_FALSE(Store().IsHasTaskDatas(kTidePools));

  Notify(MSG_ACTIVITY_CHANGE_STATE, kFair, ActivityState::START);
  ReloadPlayer();
  ASSERT_TRUE(Store().Chain(kFair)) << "kept while the tables give it";

  for (const int id : {kCome, kBerries, kClusters, kBasket, kBees})
    SetCell("table_activity_task", id, "ActivityID", 3999);
  ReloadPlayer();
  EXPECT_FALSE(Store().Chain(kFair));
  EXPECT_FALSE(Store().IsHasTaskDatas(kFair));
  ReloadPlayer();
  EXPECT_FALSE(Store().Chain(kFair)) << "and it stays gone";
}

// The pair is chosen once, at the start, from the player's progress: a player at the level gets the second rows.
TEST_F(ActivityTaskChain, TheGiftsAreChosenByProgressAtTheStart) {
  const NewActivityTaskShopTableData& table = Store().ShopTable();
  EXPECT_EQ(table.GetLeftGiftId(kFair), kFreeGift);
  EXPECT_EQ(table.GetRightGiftId(kFair), kPaidGift);
  EXPECT_EQ(table.GetLeftGiftId(9999), -1);
  EXPECT_EQ(table.conditionParam1, 6);
}

}  // namespace
}  // namespace fern
