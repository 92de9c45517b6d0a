/*
 * Drives the home's design tasks inside a running game and checks what they cost, what they pay
 * and what survives a kill. The task tests open a stage by message instead of playing the
 * schedule, complete tasks through the task control or the detail popup, then compare coin
 * balances with a baseline read beforehand. Completing takes the clover at once, while the gift
 * stays owed until the reward popup credits it, so the waits around that popup decide which half
 * of the process a test sees. The last test walks the schedule by itself, without tasks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "ads_analytics/obtain_path.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "homeland/messages.h"
#include "homeland/renovation/renovation_task_control.h"
#include "homeland/renovation/schedule_data_controller.h"
#include "outpost/signal_type.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/widgets/photo_text_helper.h"

namespace fern {
namespace {

constexpr int kClover = 1031;
constexpr int kGold = 1013;  // gold beans, counted in the currency bar
constexpr int kDiamond = 1002;
// Serves both as the view's name and as the first part of the paths to its nodes.
constexpr char kReward[] = "UIRenovationTaskRewardView";
// The first task stage of our home's schedule, its group's two first tasks, and the one that waits for the first.
constexpr int kTaskStage = 20;
constexpr int kSofa = 340101;
constexpr int kRug = 340102;
constexpr int kLamp = 340103;

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }
RenovationTaskControl& Tasks() { return *GameServer::GetInstance().player->renovationTaskControl; }
// True between a task's completion and the crediting of its gift, so the tests use it to tell a
// paid task from a rewarded one.
bool Owed(int task) {
  const auto& owed = Tasks().RuntimeData().WaitSendRewardIds;
  return std::ranges::find(owed, task) != owed.end();
}
void GiveClover(int amount) { CoinHelper::OperationNumber(kClover, amount, MonitorOperation::Plus, BI::ObtainPath{0}); }
// Needs the popup to be open already. The pause lets it go, so that a later check for an open
// popup sees a new one and not this one.
void CloseReward(Playtest& game) {
  game.Tap(std::string(kReward) + "/BG");
  game.Wait(1);
}

TEST(DesignTasksInPlay, AStageOpensItsTasksAndAPaidTaskIsCreditedOnceAtTheEndOfItsPopupsOpening) {
  Playtest game;
  game.Start();
  game.Wait(2);
  GiveClover(100);
  // Read after the gift, so the baseline holds whatever the player started with plus the 100.
  const int clover = Coins(kClover);
  std::vector<std::vector<int>> unlocked;
  Subscriptions heard;
  heard.Add(MSG_RENOVATIONTASK_NOYIFY_UNLOCKNEWTASK,
            {&Tasks(), [&](std::vector<int> ids) { unlocked.push_back(ids); }});
  Notify(MSG_TASK_NOTIFY_PROGRESSTOOPENTASKGROUP, kTaskStage);
  EXPECT_EQ(unlocked, (std::vector<std::vector<int>>{{kSofa, kRug}})) << "one message for both, in table order";
  EXPECT_EQ(Tasks().CurrentOnGoingTasks(), (std::vector<int>{kSofa, kRug}));

  const int gold = Coins(kGold);
  // The second argument is the clover to take; the task control is given the price by its caller.
  Tasks().TaskComplete(kSofa, 10);
  EXPECT_EQ(Coins(kClover), clover - 10);
  EXPECT_TRUE(Tasks().RenovationTaskIsComplete(kSofa));
  // The comparison minds the order: the lamp now stands ahead of the rug although its id is
  // higher.
  EXPECT_EQ(Tasks().CurrentOnGoingTasks(), (std::vector<int>{kLamp, kRug})) << "the lamp waited for the sofa";
  EXPECT_TRUE(Owed(kSofa)) << "owed until the popup has credited it";
  game.WaitUntil("the reward popup", [] { return Open(kReward); }, 5);
  // The popup counts as open before its opening has ended, and the gift is credited at that end;
  // checking the gold without this pause would be too early.
  game.Wait(1.5f);
  EXPECT_EQ(Coins(kGold), gold + 70);
  EXPECT_FALSE(Owed(kSofa));
  // Nothing is left to hand out here: the sofa is credited, and the 10 clover spent lie below the
  // 20 of the first spending stage.
  Tasks().SendAllReward();  // as the decoration mode does on entering
  CloseReward(game);
  // The gift is a currency that the player sees arrive, in the currency bar.
  game.Wait(2);
  EXPECT_EQ(game.Find("UIHeroCoinBarView/Panel/Content/Gold/Text")->GetComponent<platform::Text>()->GetText(),
            std::to_string(gold + 70));
  EXPECT_FALSE(Open(kReward));
  EXPECT_EQ(Coins(kGold), gold + 70) << "credited once";
  EXPECT_EQ(Tasks().RuntimeData().SpendFourLeafNum, 10);

  // A task whose clover has gone in the meantime completes nothing.
  CoinHelper::OperationNumber(kClover, Coins(kClover) - 5, MonitorOperation::Minus, BI::ObtainPath{0});
  // Announced ahead of the call that reports it: 5 clover are left and the rug asks for 15.
  game.ExpectError("cannot be paid");
  Tasks().TaskComplete(kRug, 15);
  EXPECT_FALSE(Tasks().RenovationTaskIsComplete(kRug));
  EXPECT_EQ(Coins(kClover), 5);
}

TEST(DesignTasksInPlay, APopupClosedBeforeItsOpeningEndsCreditsOnceAndRunsItsCloseActionOnce) {
  Playtest game;
  game.Start();
  game.Wait(2);
  GiveClover(20);
  Notify(MSG_TASK_NOTIFY_PROGRESSTOOPENTASKGROUP, kTaskStage);
  int triggers = 0;
  Subscriptions heard;
  // Counts the sofa's reward trigger alone. The handler holds a reference to the counter, which is
  // declared before the subscriptions and so outlives them.
  heard.Add(MSG_TUTORIAL_TRIGGER, {&Tasks(), [&](TutorialTriggerKind kind, int task, int) {
                                     if (kind == TutorialTriggerKind::RENOVATION_TASK_REWARD && task == kSofa)
                                       ++triggers;
                                   }});
  const int gold = Coins(kGold);
  Tasks().TaskComplete(kSofa, 10);
  game.WaitUntil("the reward popup", [] { return Open(kReward); }, 5);
  // Follows the popup's appearance with no pause between. Waiting here would let the opening end
  // and credit the gift the ordinary way, and the early close would go untested.
  UIManager::GetInstance().Close(kReward);  // as a change of map closes every view
  game.Wait(2);
  EXPECT_FALSE(Open(kReward));
  EXPECT_EQ(Coins(kGold), gold + 70);
  EXPECT_FALSE(Owed(kSofa));
  EXPECT_EQ(triggers, 1);
  Tasks().SendAllReward();
  game.Wait(2);
  EXPECT_FALSE(Open(kReward)) << "nothing is owed any more";
  EXPECT_EQ(Coins(kGold), gold + 70);
}

TEST(DesignTasksInPlay, SpendingStagesAreEachPaidOnceAlsoPastTheLastAmount) {
  Playtest game;
  game.Start();
  game.Wait(2);
  GiveClover(500);
  Notify(MSG_TASK_NOTIFY_PROGRESSTOOPENTASKGROUP, kTaskStage);
  // 10 + 15 + 20 + 25 = 70 clover: stages 1 (20) and 2 (60) are reached.
  for (const int task : {kSofa, kRug, kLamp, 340104}) {
    // The price is worked out from the consecutive ids: 340101 gives 10 + 5 * 0 = 10, and 340104
    // gives 10 + 5 * 3 = 25.
    Tasks().TaskComplete(task, 10 + 5 * (task - kSofa));
    game.WaitUntil("the task's reward", [] { return Open(kReward); }, 5);
    game.Wait(1.5f);
    // Closed before the next turn, or the wait for the next task's popup would be satisfied by
    // this one.
    CloseReward(game);
  }
  EXPECT_EQ(Tasks().RuntimeData().SpendFourLeafNum, 70);
  // The target is the next stage to reach, not the last one reached: 70 clover have passed 20 and
  // 60.
  EXPECT_EQ(Tasks().rewardTargetStage, 3);
  // Taken after the four tasks, so that the differences below come from the spending stages.
  const int diamonds = Coins(kDiamond);
  Tasks().SendAllReward();
  Tasks().SendAllReward();  // a second hand-out before the first is credited queues nothing more
  game.WaitUntil("stage 1's gift", [] { return Open(kReward); }, 5);
  game.Wait(1.5f);
  EXPECT_EQ(Coins(kDiamond), diamonds + 5);
  // Names the next stage to be paid, so crediting stage 1 moves it to 2.
  EXPECT_EQ(Tasks().RuntimeData().RewardReceivStage, 2) << "advanced as it was credited";
  CloseReward(game);
  EXPECT_FALSE(Open(kReward)) << "one stage a hand-out";

  // Past the last amount the target is -1, and the stages still owed are paid all the same.
  Tasks().AddUnlockTaskId("340201");
  // Brings the spending to 70 + 60 = 130, beyond the last stage's amount.
  Tasks().TaskComplete(340201, 60);
  game.WaitUntil("the task's reward", [] { return Open(kReward); }, 5);
  game.Wait(1.5f);
  CloseReward(game);
  EXPECT_EQ(Tasks().rewardTargetStage, -1);
  // A hand-out pays a single stage, so the two left need a round each, and the counter goes from 2
  // to 3 and then to 4.
  for (const int stage : {2, 3}) {
    Tasks().SendAllReward();
    game.WaitUntil("a stage's gift", [] { return Open(kReward); }, 5);
    game.Wait(1.5f);
    CloseReward(game);
    EXPECT_EQ(Tasks().RuntimeData().RewardReceivStage, stage + 1);
  }
  Tasks().SendAllReward();
  game.Wait(2);
  EXPECT_FALSE(Open(kReward)) << "every stage has been paid";
  EXPECT_EQ(Coins(kDiamond), diamonds + 5 + 10 + 20);
}

TEST(DesignTasksInPlay, TheDetailPopupPaysWhenTheCloverIsThereAndElseSaysWhatIsMissing) {
  Playtest game;
  game.Start();
  game.Wait(2);
  Notify(MSG_TASK_NOTIFY_PROGRESSTOOPENTASKGROUP, kTaskStage);
  // Empties the purse first, so that the 14 given next is the exact balance whatever the player
  // started with.
  CoinHelper::OperationNumber(kClover, Coins(kClover), MonitorOperation::Minus, BI::ObtainPath{0});
  GiveClover(14);
  UIManager& views = UIManager::GetInstance();
  views.Open(UIDefine::UIRenovationTaskMsgView, Make<UILevelModel>(kRug));  // as its mark or its column does
  game.Wait(1);
  EXPECT_EQ(game.Find("UIRenovationTaskMsgView/Panel/Bg/btn_Buy/text_Num")->GetComponent<platform::Text>()->GetText(),
            "15");
  game.Tap("UIRenovationTaskMsgView/Panel/Bg/btn_Buy");
  game.Wait(1);
  EXPECT_FALSE(Open(UIDefine::UIRenovationTaskMsgView));
  EXPECT_TRUE(Open(UIDefine::UIRenovationUnlockLeafView)) << "one clover short";
  EXPECT_TRUE(game.Find("UIRenovationUnlockLeafView/Panel/Bg/Panel/LeafNotEnoughPanel")->ActiveSelf());
  EXPECT_FALSE(Tasks().RenovationTaskIsComplete(kRug));
  game.Tap("UIRenovationUnlockLeafView/Panel/Bg/btn_Close");
  game.Wait(1);

  // Makes 14 + 1 = 15, exactly the price: an equal balance is enough and leaves 0. The detail has
  // to be opened anew, as the refused purchase closed it.
  GiveClover(1);
  views.Open(UIDefine::UIRenovationTaskMsgView, Make<UILevelModel>(kRug));
  game.Wait(1);
  game.Tap("UIRenovationTaskMsgView/Panel/Bg/btn_Buy");
  game.Wait(0.2f);
  EXPECT_FALSE(Open(UIDefine::UIRenovationTaskMsgView));
  EXPECT_TRUE(Tasks().RenovationTaskIsComplete(kRug));
  EXPECT_EQ(Coins(kClover), 0);
}

// The task's gifts are counted in the game's picture numerals, in its detail as in its reward popup.
TEST(DesignTasksInPlay, TheDetailAndTheRewardPopupCountTheGiftsInPictureNumerals) {
  Playtest game;
  game.Start();
  game.Wait(2);
  GiveClover(10);
  Notify(MSG_TASK_NOTIFY_PROGRESSTOOPENTASKGROUP, kTaskStage);
  // The sofa's 70 gold beans, put through the same conversion that both views are expected to use.
  const std::string seventy = PhotoTextHelper::ConvertString2RichText_NumAndLevel("x70");
  const auto text = [&game](const std::string& path) {
    return game.Find(path)->GetComponent<platform::Text>()->GetText();
  };
  UIManager::GetInstance().Open(UIDefine::UIRenovationTaskMsgView, Make<UILevelModel>(kSofa));
  game.Wait(1);
  EXPECT_EQ(text("UIRenovationTaskMsgView/Panel/Bg/TaskMsgPanel/RewardPanel/RewardItem_0/text_Num"), seventy);
  game.Tap("UIRenovationTaskMsgView/Panel/Bg/btn_Buy");
  game.WaitUntil("the reward popup", [] { return Open(kReward); }, 5);
  EXPECT_EQ(text(std::string(kReward) + "/Panel/RewardPanel/item/text_Num"), seventy);
}

TEST(DesignTasksInPlay, AKillWhileTheRewardOpensLeavesItOwedAndItIsCreditedOnceAfterARestart) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path before = folder / "gold_before";
  // The body ends by killing its own process, so nothing it holds in memory reaches the runs that
  // follow. The balances they compare with therefore go through files in the shared data folder.
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    GiveClover(50);
    platform::Files::Write(folder / "clover_before", std::to_string(Coins(kClover)));
    Notify(MSG_TASK_NOTIFY_PROGRESSTOOPENTASKGROUP, kTaskStage);
    platform::Files::Write(before, std::to_string(Coins(kGold)));
    Tasks().TaskComplete(kSofa, 10);
    game.Frames(2);  // the popup has begun to open, and has credited nothing
    // SIGKILL ends the process with no destructors and no exit handlers, so buffered output would
    // be lost unless it is flushed here.
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  const int gold = std::stoi(*platform::Files::Read(before));
  const int clover = std::stoi(*platform::Files::Read(folder / "clover_before"));
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    EXPECT_TRUE(Tasks().RenovationTaskIsComplete(kSofa)) << "the completion was kept";
    EXPECT_EQ(Coins(kClover), clover - 10) << "paid once";
    // Restarting alone credits nothing; the gift waits for the hand-out below.
    EXPECT_EQ(Coins(kGold), gold);
    Tasks().SendAllReward();  // as the decoration mode does on entering
    game.WaitUntil("the owed reward", [] { return Open(kReward); }, 5);
    game.Wait(1.5f);
    EXPECT_EQ(Coins(kGold), gold + 70);
    // Ends this run in the regular way, so the third one starts from a folder in which the gift
    // has been credited.
    game.Quit();
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    Tasks().SendAllReward();
    game.Wait(2);
    EXPECT_FALSE(Open(kReward));
    EXPECT_EQ(Coins(kGold), gold + 70) << "credited once";
  });
}

TEST(DesignSchedule, StagesFollowTheirPredecessorsInIdOrder) {
  Playtest game;
  game.Start();
  ScheduleDataController& schedule = *GameServer::GetInstance().player->scheduleDataController;
  EXPECT_EQ(schedule.CurrentSchedule(), 10);
  EXPECT_EQ(schedule.CurrentScheduleItem().State, ScheduleState::Ready);
  schedule.ChangeScheduleState(ScheduleState::Start);
  EXPECT_EQ(schedule.CurrentSchedule(), 10) << "a started stage stays";
  schedule.ChangeScheduleState(ScheduleState::Complete);
  EXPECT_TRUE(schedule.IsScheduleComplete(10));
  EXPECT_EQ(schedule.CurrentSchedule(), 20);
  for (const int stage : {20, 30, 40, 50, 60}) {
    // Asserted rather than expected: with a wrong stage current, the next line would complete that
    // one and blur every later check.
    ASSERT_EQ(schedule.CurrentSchedule(), stage);
    // These stages are completed without being started first; completing is enough to move on.
    schedule.ChangeScheduleState(ScheduleState::Complete);
  }
  EXPECT_EQ(schedule.CurrentSchedule(), 60) << "after the last the highest stays, complete";
  EXPECT_EQ(schedule.CurrentScheduleItem().State, ScheduleState::Complete);
}

}  // namespace
}  // namespace fern
