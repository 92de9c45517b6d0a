/*
 * Drives homeland task rows through their offers, skips and claims, and checks what the player
 * pays and gains. The first three tests play on the small table from Tasks() and put a row of
 * their own into the running game's main view, feeding it models from Task() by Open or by the
 * refresh message. The last test uses the homeland's real panel and splits each case in two: one
 * run ends a task and kills itself, and another starts on the same data folder, which is all that
 * passes between them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include <filesystem>
#include <string>

#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "homeland/views/homeland_task_item.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "persistence/player.h"
#include "persistence/player/star_proxy.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "tasks/messages.h"
#include "tests/support/another_run.h"
#include "tests/support/console.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kDiamonds = 1002;
constexpr char kRow[] = "UIHeroInstanceView/HomelandTaskItem";
// Slots count from zero, so the third row is TaskItem_2, and the same 2 indexes the task list and
// goes with the refresh message.
constexpr char kThirdRow[] = "UIHomelandTaskView/Panel/TaskItemPanel/Mask/Content/TaskItem_2";
constexpr char kFirstThirdTask[] = "13001";  // the homeland's third slot begins with it

// Homeland tasks of each kind of skip: by diamonds lowered by adverts, by diamonds alone, by adverts alone, none.
std::filesystem::path Tasks() {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  // TaskAimPara4 is the 3 after the slash in the progress text, and TaskAward 3111 is the drop id
  // that the skip must send.
  platform::Files::Write(folder / "tables/table_task/tasks.csv",
                         "id,TaskAim,TaskAimPara3,TaskAimPara4,TaskdecKey,TaskAwardImage,TaskAward,TaskSkipPara1,"
                         "TaskSkipPara2,AdvertisingPara1,Focus,FocusName\n"
                         "5001,9,20101,3,新家园任务1002,1002,3111,10,3,-1,-1,-1\n"
                         "5002,9,20101,3,新家园任务1002,1002,3111,10,-1,2,-1,-1\n"
                         "5003,9,20101,3,新家园任务1002,1002,3111,-1,-1,3,1,20101\n");
  return folder;
}

// The state is not worked out from the count: a caller that passes Completed also passes 3 as
// owned, to agree with the table's goal.
Ptr<TaskModel> Task(std::string_view id, TaskStuta state, int adverts = 0, int owned = 1) {
  auto task = Make<TaskModel>();
  task->taskId = std::string(id);
  task->taskType = TaskType::HomelandTask;
  task->taskStuta = state;
  task->PlayAdTimes = adverts;
  task->taskOwnedNum = owned;
  return task;
}

// Asks over the bus and returns what the callback was handed. The callback writes to a local, so
// the answer has to come before Notify returns; without one the result is null, which callers
// check.
TaskList* HomelandTasks() {
  TaskList* tasks = nullptr;
  Notify(MSG_TASK_NOTIFYTASK_GETTASKS, TaskType::HomelandTask, std::to_string(GameConstants::HomeLandLevelID),
         Action<TaskList*>::Unowned([&](TaskList* answer) { tasks = answer; }));
  return tasks;
}

// A row for slot 1, hung under the main view so that paths from kRow reach it. The view must
// already be open, hence the wait after Start in each test. The callbacks hold this, so a Row has
// to stay where it was built.
struct Row {
  explicit Row(Playtest& game) {
    const Ref<platform::Node> main = UIManager::GetInstance().GetPanelView("UIHeroInstanceView")->m_uiPanelObject;
    node = platform::Scene::Instantiate("HomelandTaskItem", main);
    item = std::make_unique<HomelandTaskItem>(
        node, 1, HomelandTaskItem::OpenChain::Unowned([](auto, int, int) {}), Action<>::Unowned([] {}),
        HomelandTaskItem::StarFly::Unowned([this](Vec3) { ++starsFlown; }), Action<>::Unowned([this] { ++hints; }));
    item->RefreshLocalization();
    game.Frames(2);
  }
  // Asks for visibility in the whole hierarchy, so a button also counts as hidden when its panel
  // or the row itself is.
  bool Shown(Playtest& game, std::string_view part) const {
    return game.Find(std::string(kRow) + "/" + std::string(part))->ActiveInHierarchy();
  }
  std::string Text(std::string_view part) const { return UIElement(node).Get<platform::Text>(part)->GetText(); }

  Ref<platform::Node> node;
  std::unique_ptr<HomelandTaskItem> item;
  int starsFlown = 0;
  int hints = 0;
};

TEST(HomelandTaskItem, TheSkipPriceFallsWithEachAdvertAndTheFindButtonOnlyStandsAlone) {
  Playtest game({.content = Tasks()});
  game.Start();
  game.Wait(1);
  Row row(game);
  struct Case {
    const char* id;
    int adverts;
    int price;  // 0: no buy button
  };
  // 5001 costs 10 less 3 for each advert: 10 - 2*3 = 4, then 10 - 3*3 = 1, and a fourth advert
  // takes it below zero, so the button goes. 5002 has -1 as its step and stays at 10 after five
  // adverts; 5003 has no price to begin with.
  for (const Case& c :
       {Case{"5001", 2, 4}, Case{"5001", 3, 1}, Case{"5001", 4, 0}, Case{"5002", 5, 10}, Case{"5003", 1, 0}}) {
    row.item->Open(Task(c.id, TaskStuta::OnGoning, c.adverts));
    game.Frames(1);
    SCOPED_TRACE(std::string(c.id) + " after " + std::to_string(c.adverts) + " adverts");
    EXPECT_EQ(row.item->SkipPrice() > 0 ? row.item->SkipPrice() : 0, c.price);
    EXPECT_EQ(row.Shown(game, "MsgPanel/BtnPanel/btn_Buy"), c.price > 0);
    if (c.price > 0) EXPECT_EQ(row.Text("MsgPanel/BtnPanel/btn_Buy/text_Count"), std::to_string(c.price));
    EXPECT_FALSE(row.Shown(game, "MsgPanel/BtnPanel/btn_Receive"));
  }
  // Relies on 5003 being the last case of the loop, as the row still shows it.
  EXPECT_TRUE(row.Shown(game, "MsgPanel/BtnPanel/btn_Find")) << "5003 has a target to find and nothing else to offer";
  EXPECT_EQ(row.Text("MsgPanel/text_NumProgress"), "<color=#FF0000>1</color>/3");

  row.item->Open(Task("5001", TaskStuta::Completed, 0, 3));
  game.Frames(1);
  EXPECT_TRUE(row.Shown(game, "MsgPanel/BtnPanel/btn_Receive"));
  EXPECT_FALSE(row.Shown(game, "MsgPanel/BtnPanel/btn_Buy"));
  EXPECT_EQ(row.Text("MsgPanel/text_NumProgress"), "<color=#FFFFFF>3</color>/3");
}

TEST(HomelandTaskItem, ASkipSpendsItsPriceOnceAndPaysTheStarAndTheDropAndTheSlotMovesOn) {
  Playtest game({.content = Tasks()});
  game.Start();
  game.Wait(1);
  Row row(game);
  int drops = 0;
  int dropId = 0;
  std::vector<int> slots;
  // Declared before the subscriptions, so it outlives them when the test ends.
  const Object listener;
  Subscriptions heard;
  heard.Add(MSG_DROP, {&listener, [&](DropInputDropData drop) {
                         ++drops;
                         dropId = drop.dropId;
                       }});
  heard.Add(MSG_TASK_NOTIFYTASK_NEXTTASK, {&listener, [&](std::string, TaskType, int slot) { slots.push_back(slot); }});
  row.item->Open(Task("5001", TaskStuta::OnGoning, 2));
  game.Frames(1);
  const int diamonds = Coins(kDiamonds);
  const int stars = GameServer::GetInstance().player->star->Star();
  game.Tap(std::string(kRow) + "/MsgPanel/BtnPanel/btn_Buy");
  // Two adverts have been watched, so the price is 10 - 2*3 = 4.
  EXPECT_EQ(Coins(kDiamonds), diamonds - 4);
  EXPECT_EQ(GameServer::GetInstance().player->star->Star(), stars + 1);
  EXPECT_EQ(row.starsFlown, 1);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(dropId, 3111);
  // One entry proves that the follow-up was asked for once, and its value is the slot given to the
  // row.
  EXPECT_EQ(slots, std::vector<int>{1});
  // The task engine gives the slot its follow-up, or none: the row hides, and shows again for a real task.
  Notify(MSG_TASK_NOTIFYTASK_REFERSHHOMELANDTASKVIEW, Task("-1", TaskStuta::Initiated), 1);
  EXPECT_FALSE(row.node->ActiveSelf());
  Notify(MSG_TASK_NOTIFYTASK_REFERSHHOMELANDTASKVIEW, Task("5002", TaskStuta::Initiated), 0);
  EXPECT_FALSE(row.node->ActiveSelf()) << "another row's slot";
  Notify(MSG_TASK_NOTIFYTASK_REFERSHHOMELANDTASKVIEW, Task("5002", TaskStuta::Initiated), 1);
  EXPECT_TRUE(row.node->ActiveSelf());
  game.Wait(1.5f);
  EXPECT_EQ(row.node->FindDescendant("MsgPanel")->LocalPosition().x, 0) << "the slide has ended";
  EXPECT_FALSE(row.node->FindDescendant("TemporaryPanel")->ActiveSelf());
  row.item->Release();
}

// The next task slides into the row under the finger that claimed the last one: a second tap where Claim stood must
// not pay for the new task's skip, which only takes taps once it has come to rest.
TEST(HomelandTaskItem, ATapOnTheNextTaskWhileItSlidesInSpendsNothing) {
  Playtest game({.content = Tasks()});
  game.Start();
  game.Wait(1);
  Row row(game);
  row.item->Open(Task("5001", TaskStuta::Completed, 0, 3));
  game.Frames(1);
  game.Tap(std::string(kRow) + "/MsgPanel/BtnPanel/btn_Receive");
  Notify(MSG_TASK_NOTIFYTASK_REFERSHHOMELANDTASKVIEW, Task("5002", TaskStuta::OnGoning), 1);
  game.Frames(1);
  // Read after the claim, so that the claim's own star is not taken for one paid by the skip.
  const int diamonds = Coins(kDiamonds);
  const int stars = GameServer::GetInstance().player->star->Star();
  // Calls the handler directly, so the refusal has to come from the row itself and not from where
  // a tap happens to land.
  row.item->OnBtnBuyClick();
  EXPECT_EQ(Coins(kDiamonds), diamonds);
  EXPECT_EQ(GameServer::GetInstance().player->star->Star(), stars);
  game.Wait(1.5f);
  game.Tap(std::string(kRow) + "/MsgPanel/BtnPanel/btn_Buy");
  EXPECT_EQ(Coins(kDiamonds), diamonds - 10) << "at rest, the skip is paid as before";
  EXPECT_EQ(GameServer::GetInstance().player->star->Star(), stars + 1);
  row.item->Release();
}

// A real star task of the Old Homeland that ends by its Claim, or by "Finish now" for diamonds, is on the disk once its
// frame ends: a kill a moment after it, or well before the next save point, finds the star counted, the diamonds
// spent and the slot on its next task, not the task to end again.
TEST(HomelandTaskItem, AKillSoonAfterAStarTaskEndsKeepsTheStarAndTheNextTask) {
  struct Ending {
    const char* button;
    bool done;     // the task is done before the button is shown
    int diamonds;  // what it costs
  };
  for (const Ending ending : {Ending{"btn_Receive", true, 0}, Ending{"btn_Buy", false, 10}}) {
    for (const float after : {0.5f, 5.0f}) {
      SCOPED_TRACE(std::string(ending.button) + " killed " + std::to_string(after) + " s later");
      const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
      const std::filesystem::path kept = folder / "stars.txt";
      // What this run changes in memory is lost with it, so the counts to compare with go through
      // stars.txt.
      KilledIn([&] {
        Playtest game({.dataFolder = folder, .console = true});
        game.Start();
        game.Wait(1);
        EnterTheHomelandByConsole(game);
        game.Tap("UIHomelandTaskGateView/Left/btn_homelandTask");
        WaitForView(game, UIDefine::UIHomelandTaskView);
        game.Wait(1.5f);
        TaskList* tasks = HomelandTasks();
        ASSERT_TRUE(tasks && tasks->size() == 3);
        const Ptr<TaskModel> task = (*tasks)[2];
        ASSERT_EQ(task->taskId, kFirstThirdTask);
        if (ending.done) {
          // Done as the player would have done it: the row is told, and offers Claim.
          task->taskOwnedNum = TableRow("table_task", task->taskId).Int("TaskAimPara4", 1);
          task->taskStuta = TaskStuta::Completed;
          Notify(MSG_TASK_NOTIFYTASK_REFERSHHOMELANDTASKVIEW, task, 2);
          game.Wait(0.5f);
        }
        const std::string button = std::string(kThirdRow) + "/MsgPanel/BtnPanel/" + ending.button;
        ASSERT_TRUE(game.Find(button)->ActiveInHierarchy());
        ASSERT_GE(Diamonds(), ending.diamonds);
        // Noted before the tap, as the balance to start from. The temporary stream closes at the
        // end of the statement, so the numbers are out of the process before the kill; a stream
        // still open could lose them.
        std::ofstream(kept) << GameServer::GetInstance().player->star->Star() << ' ' << Diamonds();
        game.Tap(button);
        game.Wait(after);
        // SIGKILL cannot be caught, so no destructor or exit handler gets to save anything late.
        kill(getpid(), SIGKILL);
      });
      // If the file is missing or empty the reads leave -1 in place, which tells a run that
      // stopped early from a player with no stars.
      int stars = -1;
      int diamonds = -1;
      std::ifstream(kept) >> stars >> diamonds;
      ASSERT_GE(stars, 0) << "the run was killed before the task ended";
      InAnotherRun([&] {
        Playtest game({.dataFolder = folder, .console = true});
        game.Start();
        game.Wait(1);
        // Checked before the homeland is entered, so the star has to come from the loaded save.
        EXPECT_EQ(GameServer::GetInstance().player->star->Star(), stars + 1);
        EXPECT_EQ(Diamonds(), diamonds - ending.diamonds);
        EnterTheHomelandByConsole(game);
        TaskList* tasks = HomelandTasks();
        ASSERT_TRUE(tasks && tasks->size() == 3);
        EXPECT_NE((*tasks)[2]->taskId, kFirstThirdTask) << "the ended task is offered again";
      });
    }
  }
}

}  // namespace
}  // namespace fern
