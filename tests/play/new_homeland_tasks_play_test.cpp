#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ai/energy/worker_physical_control.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "cloudstore/database/nv_storage_db.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "core/util/game_utils.h"
#include "hud/core/hud_type.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_type.h"
#include "persistence/storage_manager.h"
#include "platform/app/application.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_bar.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tasks/task_model.h"
#include "tests/support/another_run.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_fly_animation_view.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {
namespace {

constexpr int kGold = 1013;
constexpr int kExperience = 1014;
// What the first task, tapping the basket thrice, pays in the island's gold.
constexpr int kFirstTasksGold = 50;
// The garden basket that a new island starts with.
constexpr Cell kBasket{-4, 2};
constexpr char kDone[] = "UINewHomeCompleteTaskView";
constexpr char kNew[] = "UINewHomeCreateTaskView";

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// Puts the task cards away as a player taps them, up to `most` of them, and a card that waits for a payout's coins and
// stars to land as well.
void PutTheCardsAway(Playtest& game, int most) {
  for (int popup = 0; popup < most && (Open(kNew) || Open(kDone) || PopupHeld()); ++popup) {
    game.Wait(1.5f);
    if (Open(kNew) || Open(kDone)) game.Tap(std::string(Open(kNew) ? kNew : kDone) + "/BG");
    game.Wait(1);
  }
}

bool InColumn(Playtest& game, std::string_view taskId) {
  try {
    const auto item =
        game.Find(std::string("UINewHomeTaskItemGateView/Panel/Left/Scroll View/Viewport/Content/TaskItem") +
                  std::string(taskId));
    return item && item->ActiveInHierarchy();
  } catch (const Error&) {
    return false;
  }
}

void TapTheBasketThrice(Playtest& game) {
  for (int tap = 0; tap < 3; ++tap) {
    game.Tap(kBasket);
    game.Wait(1);
  }
  game.WaitUntil("the task's popup", [] { return Open(kDone); }, 10);
  game.Wait(1.5f);  // its opening
}

// Whether a find button of the chain finds what it points at on the open map.
bool Finds(const TableRow& row) {
  std::optional<bool> found;
  Notify(MSG_FOCUS_GUIDE, row.Int("Focus", -1), row.Long("FocusName", -1), row.Text("TaskAimPara6"),
         Action<bool>::Unowned([&found](bool answer) { found = answer; }));
  return found == true;
}

// A task's Go leads the player to what it points at, never to nothing. A merge task points at the source that drops
// what it asks for, which stays on the island, rather than at things that may not have dropped yet; a shore task at the
// next locked shore. On a new player's island the tasks before the first shore find theirs; once every shore is open,
// every task of the chain does.
TEST(NewHomelandTasksInPlay, EveryFindButtonOfTheChainFindsItsTarget) {
  Playtest game;
  game.Start();
  game.Wait(1);
  for (const std::string& id : TableDatas::GetIds("table_task_newhome")) {
    const TableRow row("table_task_newhome", id);
    if (row.Int("Focus", -1) != -1) EXPECT_TRUE(Finds(row)) << "on a new island, task " << id << "'s Go finds nothing";
    game.Wait(0.5f);
    if (row.Int("TaskAim", 0) == 24) break;
  }
  for (int shore = 1; shore <= 10; ++shore) {
    Notify(MSG_MAP_GROUP_UNLOCK, shore);
    game.Wait(1);
  }
  for (const std::string& id : TableDatas::GetIds("table_task_newhome")) {
    const TableRow row("table_task_newhome", id);
    if (row.Int("Focus", -1) != -1 && row.Int("Focus", -1) != 4) {
      EXPECT_TRUE(Finds(row)) << "on an open island, task " << id << "'s Go finds nothing";
    }
    game.Wait(0.5f);
  }
}

// The table ids of the sprites that a find request points its arrow at, over a number of tries: it draws one of its
// candidates at random.
std::set<int> FoundSorts(Playtest& game, int focus, int64_t name, const std::string& parameter, int tries = 40) {
  std::set<int> sorts;
  Object listener;
  AddEventListener(MSG_HUD_NOTIFYHUD_SHOW_ARROW, {&listener, [&](int sprite, bool, float, float, float, std::string) {
                                                    sorts.insert(GameUtils::GetTableId(sprite));
                                                  }});
  for (int k = 0; k < tries; ++k) Notify(MSG_FOCUS_GUIDE, focus, name, parameter, Action<bool>());
  game.Frames(1);
  return sorts;
}

// The helpers' tasks ask the player to tap a hatchling, which brings the helper that does the work by itself: their Go
// leads to a hatchling, not to the frame or the bush that the helper will see to.
TEST(NewHomelandTasksInPlay, AHelpersTasksGoLeadsToAHatchling) {
  constexpr int kHatchling = 21005;
  Playtest game;
  game.Start();
  game.Wait(1);
  Notify(MSG_MAP_GROUP_UNLOCK, 1);
  game.Wait(1);
  for (const char* id : {"1101", "1102"}) {
    const TableRow row("table_task_newhome", id);
    EXPECT_EQ(FoundSorts(game, row.Int("Focus", -1), row.Long("FocusName", -1), row.Text("TaskAimPara6")),
              std::set<int>{kHatchling})
        << "task " << id;
  }
}

// A merge task whose source stands on a shore that shares its price with another may come before that shore is open:
// the egg task after the player opened the piggy bank's corner rather than the hen house's. Its Go then leads to the
// member that it asks for wherever one lies (a drop, a gift), and once the shore is open to the source as well.
TEST(NewHomelandTasksInPlay, AMergeTasksGoFindsWhatItAsksForWhileItsSourceLiesUnderTheClouds) {
  Playtest game;
  game.Start();
  game.Wait(1);
  int tagged = 0;
  for (const std::string& id : TableDatas::GetIds("table_task_newhome")) {
    const TableRow row("table_task_newhome", id);
    if (row.Int("Focus", -1) != 2) continue;
    ++tagged;
    const int member = row.Int("TaskIcon", -1);
    EXPECT_TRUE(FoundSorts(game, 2, row.Long("FocusName", -1), row.Text("TaskAimPara6")).empty())
        << "task " << id << ": nothing of it stands on a new player's meadow";
    game.Put(member, FreeRowStart(1));
    game.Wait(0.5f);
    EXPECT_EQ(FoundSorts(game, 2, row.Long("FocusName", -1), row.Text("TaskAimPara6")), std::set<int>{member})
        << "task " << id << "'s Go finds no " << member << " on the meadow";
  }
  EXPECT_GE(tagged, 4);

  for (int shore = 1; shore <= 10; ++shore) {
    Notify(MSG_MAP_GROUP_UNLOCK, shore);
    game.Wait(1);
  }
  for (const std::string& id : TableDatas::GetIds("table_task_newhome")) {
    const TableRow row("table_task_newhome", id);
    if (row.Int("Focus", -1) != 2) continue;
    const std::set<int> found = FoundSorts(game, 2, row.Long("FocusName", -1), row.Text("TaskAimPara6"));
    EXPECT_EQ(found.size(), 2u) << "task " << id << "'s Go finds its member and its source once the shore is open";
    EXPECT_TRUE(found.contains(row.Int("TaskIcon", -1))) << "task " << id;
  }
}

// A new player opens the shores in an order of their own: the piggy bank's corner before the hen house's, the free
// orchard before the diamonds' crystal rocks. Along the way every task that is up leads by its Go to something on the
// island: a task that asks for a shore's source, or for what that source drops, comes only once that shore is open.
TEST(NewHomelandTasksInPlay, AlongANewPlayersOwnOrderOfShoresEveryTaskThatIsUpLeadsToSomethingOnTheIsland) {
  constexpr int kShoresInThePlayersOrder[] = {1, 2, 4, 3, 6, 7, 5, 9, 8, 10};
  Playtest game;
  game.Start();
  game.Wait(1);
  NewHomelandTaskControl& chain = *GameServer::GetInstance().player->newHomeTaskControl;
  const auto closePopups = [&game] { PutTheCardsAway(game, 8); };
  std::size_t opened = 0;
  std::set<std::string> seen;
  for (int step = 0; step < 80; ++step) {
    closePopups();
    std::vector<std::string> up;
    for (const Ptr<TaskModel>& task : chain.GetNewHomelandTasks()) up.push_back(task->taskId);
    for (const std::string& id : up) {
      const TableRow row("table_task_newhome", id);
      const int focus = row.Int("Focus", -1);
      if (focus != -1 && focus != 4 && seen.insert(id).second) {
        EXPECT_TRUE(Finds(row)) << "task " << id << " is up with " << opened
                                << " shores open, and its Go finds nothing";
      }
    }
    // The player does the oldest task that is up, a shore task by opening their next shore; with none up, they open
    // the next shore anyway, as the level-ups come.
    const bool shore = up.empty() || TableRow("table_task_newhome", up.back()).Int("TaskAim", 0) == 24;
    if (shore && opened == std::size(kShoresInThePlayersOrder)) break;
    if (shore) {
      Notify(MSG_MAP_GROUP_UNLOCK, kShoresInThePlayersOrder[opened++]);
    } else {
      Notify(MSG_TASK_NOTIFY_COMPLETETASK, 9998, std::stoi(up.back()));
    }
    game.Wait(1);
  }
  EXPECT_TRUE(chain.GetNewHomelandTasks().empty()) << "the chain ends with every shore open";
  for (const std::string& id : TableDatas::GetIds("table_task_newhome")) {
    if (id == "1102") continue;  // the berry bush's, at home level 4
    EXPECT_TRUE(chain.CheckTaskIsFinished(std::stoi(id))) << "task " << id << " came along the way";
  }
}

// Every daily task's Go leads somewhere: to what it names on an island whose shores are open, or to a button's arrow;
// so does every starter task's that the player's own taps do.
TEST(NewHomelandTasksInPlay, EveryDailyAndStarterTasksGoLeadsSomewhere) {
  Playtest game;
  game.Start();
  game.Wait(1);
  for (int shore = 1; shore <= 10; ++shore) {
    Notify(MSG_MAP_GROUP_UNLOCK, shore);
    game.Wait(1);
  }
  for (const std::string& id : TableDatas::GetIds("table_task_everyday")) {
    const TableRow row("table_task_everyday", id);
    if (row.Int("TaskAim", 0) == 10004) continue;  // the all-clear, whose Go scrolls to the first open task
    const int guide = row.Int("GuideType", 0);
    if (guide == 6) {
      EXPECT_THAT(row.Text("GuideParabeizhu"), testing::AnyOf("Map", "Shop", "AwardBox", "Order")) << "task " << id;
      continue;
    }
    ASSERT_TRUE((guide >= 1 && guide <= 5) || guide == 7 || guide == 9) << "task " << id << "'s Go does nothing";
    std::optional<bool> found;
    Notify(MSG_FOCUS_GUIDE, guide, row.Long("GuideParabeizhu", -1), row.Text("TaskAimPara6"),
           Action<bool>::Unowned([&found](bool answer) { found = answer; }));
    EXPECT_EQ(found, true) << "task " << id << "'s Go finds nothing on an open island";
    game.Wait(0.5f);
  }
  for (const std::string& id : TableDatas::GetIds("table_task_newbietask")) {
    const TableRow row("table_task_newbietask", id);
    const int aim = row.Int("TaskAim", 0);
    if (aim == 28 || aim == 24) continue;  // login days have no Go; a shore's leads to the next locked one
    EXPECT_NE(row.Int("Focus", -1), -1) << "starter task " << id << " has no Go";
    if (row.Int("Focus", -1) != -1) EXPECT_TRUE(Finds(row)) << "starter task " << id << "'s Go finds nothing";
    game.Wait(0.5f);
  }
}

TEST(NewHomelandTasksInPlay, TheFirstTaskIsDoneByTapsItsPopupPaysOnceAndTheNextFliesIn) {
  Playtest game;
  game.Start();
  game.Wait(2);
  ASSERT_TRUE(InColumn(game, "1001")) << "the chain's first task";
  TapTheBasketThrice(game);
  const int gold = Coins(kGold);
  const int experience = Coins(kExperience);
  game.Tap(std::string(kDone) + "/BG");
  // A second tap at once finds the popup closing, or gone.
  try {
    game.Tap(std::string(kDone) + "/BG");
  } catch (const Error&) {
  }
  game.Wait(2);
  EXPECT_EQ(Coins(kGold), gold + kFirstTasksGold);
  EXPECT_EQ(Coins(kExperience), experience + 5);
  game.WaitUntil("the new task", [] { return Open(kNew); }, 5);
  game.Wait(1.5f);
  game.Tap(std::string(kNew) + "/BG");
  game.Wait(3);
  EXPECT_TRUE(InColumn(game, "1002"));
  EXPECT_FALSE(InColumn(game, "1001"));
  EXPECT_EQ(Coins(kGold), gold + kFirstTasksGold) << "paid once";
}

// How the cards that a payout's tap lets out stand against the payout's coins and stars, frame by frame from the tap.
struct AfterThePayout {
  int landed = -1;     // the frame on which no icon was in the air any more
  int opened = -1;     // the frame on which the card opened
  int overlapped = 0;  // frames on which the card stood open with an icon still in the air
};

AfterThePayout WatchTheCardAfterThePayout(Playtest& game, std::string_view card) {
  const Ptr<UIFlyAnimationView> fly =
      UIManager::GetInstance().GetPanelView<UIFlyAnimationView>(UIDefine::UIFlyAnimationView);
  const auto inTheAir = [&fly] {
    return std::ranges::any_of(fly->Flights(), [](const UIAnimationOutput& flight) { return bool(flight.Go); });
  };
  game.Tap(std::string(kDone) + "/BG");
  EXPECT_TRUE(inTheAir()) << "the payout flies to its counters";
  AfterThePayout seen;
  for (int frame = 0; frame < 150 && (seen.opened < 0 || seen.landed < 0); ++frame) {
    game.Frames(1);
    if (seen.landed < 0 && !inTheAir()) seen.landed = frame;
    if (Open(card)) seen.opened = frame;
    if (Open(card) && inTheAir()) ++seen.overlapped;
  }
  return seen;
}

// The coins and stars that a task pays fly to their counters over a clear screen: the new task's card opens once the
// last of them has landed, on the next frame, and never under them.
TEST(NewHomelandTasksInPlay, APayoutsCoinsAndStarsLandBeforeTheNewTasksCardOpens) {
  Playtest game;
  game.Start();
  game.Wait(2);
  TapTheBasketThrice(game);
  const AfterThePayout seen = WatchTheCardAfterThePayout(game, kNew);
  ASSERT_GE(seen.opened, 0) << "the new task's card comes";
  EXPECT_EQ(seen.overlapped, 0) << "frames of the new task's card under the payout's icons";
  EXPECT_LE(seen.opened, seen.landed + 2) << "it opens as they land, frame " << seen.landed;
}

// So with a payout that reaches the next home level, from a task whose end brings no new task's card before it: the
// level-up's counts come once the stars have landed.
TEST(NewHomelandTasksInPlay, APayoutsCoinsAndStarsLandBeforeTheLevelUpOpens) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const ScoreSystem& home = *GameServer::GetInstance().player->scoreSystem->scoreSystem_HeroicInstance;
  const int level = home.CurrentLevel();
  const int short_ = home.GetTargetLevelMinScore(level + 1) - 1 - Coins(kExperience);
  ASSERT_GT(short_, 0);
  CoinHelper::OperationNumber(CoinTypeEnum::Score_Heroic, short_, MonitorOperation::Plus, BI::ObtainPath{0});
  game.Wait(1);
  ASSERT_EQ(home.CurrentLevel(), level);
  TapTheBasketThrice(game);
  UIManager::GetInstance().ForgetWaitingPopups(kNew);
  const AfterThePayout seen = WatchTheCardAfterThePayout(game, UIDefine::UILevelUpView);
  ASSERT_GE(seen.opened, 0) << "the level-up comes";
  EXPECT_EQ(home.CurrentLevel(), level + 1);
  EXPECT_EQ(seen.overlapped, 0) << "frames of the level-up's counts under the payout's icons";
  EXPECT_LE(seen.opened, seen.landed + 2) << "it opens as they land, frame " << seen.landed;
}

// Where a row's "+n" stands across its row: 0 when it is out, far to the left when it is away.
float CountOut(Playtest& game, std::string_view taskId) {
  const std::string row =
      std::string("UINewHomeTaskItemGateView/Panel/Left/Scroll View/Viewport/Content/TaskItem") + std::string(taskId);
  return game.Find(row + "/Mask/NumAnimationPanel")->LocalPosition().x;
}

// The basket's third tap slides its "+1" out as the task's popup comes up and stops the island. The next task, which
// takes over that row once its card has gone, shows its icon once: the last task's "+1" is not left out beside it
// with the new task's icon in it.
TEST(NewHomelandTasksInPlay, TheNextTaskTakesItsRowWithoutTheLastTasksCountBesideIt) {
  Playtest game;
  game.Start();
  game.Wait(2);
  TapTheBasketThrice(game);
  ASSERT_GT(CountOut(game, "1001"), -100.0f) << "the third tap's +1 is out under the popup";
  game.Tap(std::string(kDone) + "/BG");
  game.WaitUntil("the new task", [] { return Open(kNew); }, 5);
  game.Wait(1.5f);
  game.Tap(std::string(kNew) + "/BG");
  int shown = 0;
  for (int frame = 0; frame < 90; ++frame) {
    game.Frames(1);
    if (!InColumn(game, "1002")) continue;
    ++shown;
    EXPECT_LT(CountOut(game, "1002"), -300.0f) << "a +1 beside the new task's row, frame " << frame;
  }
  EXPECT_GT(shown, 0) << "the new task takes its row";
}

// The task's popup as the basket's third tap brings it up, at the frame that it starts to open.
void TapTheBasketUntilThePopup(Playtest& game) {
  for (int tap = 0; tap < 3; ++tap) {
    game.Tap(kBasket);
    if (tap < 2) game.Wait(1);
  }
  game.WaitUntil("the task's popup", [] { return Open(kDone); }, 10);
}

UIBaseView& DoneView() { return *UIManager::GetInstance().GetPanelView(kDone); }

std::string DoneText(Playtest& game) {
  return game.Find(std::string(kDone) + "/Panel/text_Desc")->GetComponent<platform::Text>()->GetText();
}

// Taps on the popup while it opens go nowhere and pay nothing; the first tap once it has opened, even on the very frame
// that it has, pays and puts it away.
TEST(NewHomelandTasksInPlay, TheTaskPopupPaysOnlyOnceItHasOpenedAndBeenTapped) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const int gold = Coins(kGold);
  TapTheBasketUntilThePopup(game);
  ASSERT_EQ(DoneView().animationState, UIBaseView::AnimationState::Open) << "it opens";
  game.Frames(2);
  // A finger's own tap, at once: the game's deliberate taps wait for the card to take them.
  platform::Input::Press(platform::Screen::Size() / 2.0f);
  game.Frames(2);
  platform::Input::Release();
  game.Frames(2);
  ASSERT_EQ(DoneView().animationState, UIBaseView::AnimationState::Open) << "the tap came during its opening";
  EXPECT_TRUE(Open(kDone)) << "a tap during its opening";
  EXPECT_EQ(Coins(kGold), gold) << "a tap during its opening";
  game.WaitUntil("its opening ends", [] { return DoneView().animationState == UIBaseView::AnimationState::None; }, 5);
  ASSERT_TRUE(Open(kDone));
  EXPECT_EQ(Coins(kGold), gold) << "nothing is paid when it has opened";
  game.Tap(std::string(kDone) + "/BG");
  game.Wait(2);
  EXPECT_FALSE(Open(kDone));
  EXPECT_EQ(Coins(kGold), gold + kFirstTasksGold);
}

// A second task that is done while the first one's popup is up waits for its own popup: the first still names its
// task and pays it, and then the second comes, names its own and pays that.
TEST(NewHomelandTasksInPlay, ATaskDoneWhileAnotherTasksPopupIsUpComesInItsOwnPopupAfterIt) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const int gold = Coins(kGold);
  TapTheBasketThrice(game);
  ASSERT_EQ(DoneText(game), Localize("新家园任务1001"));
  const auto unlocked = [](int id) {
    for (const Ptr<TaskModel>& task : GameServer::GetInstance().player->newHomeTaskControl->GetNewHomelandTasks())
      if (task->taskId == ToText(id)) return true;
    return false;
  };
  ASSERT_TRUE(unlocked(1002)) << "the first task brings the next";
  Notify(MSG_TASK_NOTIFY_COMPLETETASK, GameConstants::HeroicInstanceLevelID, 1002);
  game.Wait(2);
  ASSERT_TRUE(Open(kDone));
  EXPECT_EQ(DoneText(game), Localize("新家园任务1001")) << "the popup up still shows the first task";
  EXPECT_EQ(Coins(kGold), gold);
  game.Tap(std::string(kDone) + "/BG");
  game.Wait(2);
  EXPECT_EQ(Coins(kGold), gold + kFirstTasksGold);
  bool seen = false;
  for (int popup = 0; popup < 4 && !seen; ++popup) {
    game.WaitUntil("the next popup", [] { return Open(kNew) || Open(kDone); }, 5);
    game.Wait(1.5f);
    if (Open(kDone)) {
      seen = true;
      EXPECT_EQ(DoneText(game), Localize("新家园任务1002"));
      EXPECT_EQ(Coins(kGold), gold + kFirstTasksGold) << "nothing is paid before the tap";
      game.Tap(std::string(kDone) + "/BG");
    } else {
      game.Tap(std::string(kNew) + "/BG");
    }
    game.Wait(2);
  }
  ASSERT_TRUE(seen) << "the second task's popup";
  EXPECT_EQ(Coins(kGold), gold + kFirstTasksGold +
                              TableRow("table_task_newhome", 1002).Int("TaskAwardAmount1") *
                                  (TableRow("table_task_newhome", 1002).Int("TaskAward1") == kGold));
}

TEST(NewHomelandTasksInPlay, AKillBeforeThePopupIsTappedLeavesTheRewardToBePaidOnceAfterARestart) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path before = folder / "gold_before";
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    TapTheBasketThrice(game);
    platform::Files::Write(before, std::to_string(Coins(kGold)));
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  const int gold = std::stoi(*platform::Files::Read(before));
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.WaitUntil("the popup again", [] { return Open(kDone); }, 10);
    game.Wait(1.5f);
    EXPECT_EQ(Coins(kGold), gold) << "not paid yet";
    EXPECT_TRUE(InColumn(game, "1002")) << "the follow-up is current";
    game.Tap(std::string(kDone) + "/BG");
    game.Wait(2);
    EXPECT_EQ(Coins(kGold), gold + kFirstTasksGold);
    game.Quit();
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(3);
    EXPECT_FALSE(Open(kDone));
    EXPECT_EQ(Coins(kGold), gold + kFirstTasksGold) << "paid once";
  });
}

// A quit with the task's popup up is no kill, but it leaves the same: the next start shows the popup again, and its tap
// pays the reward, once.
TEST(NewHomelandTasksInPlay, AQuitBeforeThePopupIsTappedShowsItAgainAtTheNextStart) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path before = folder / "gold_before";
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    TapTheBasketThrice(game);
    ASSERT_TRUE(Open(kDone));
    platform::Files::Write(before, std::to_string(Coins(kGold)));
    game.Quit();
  });
  const int gold = std::stoi(*platform::Files::Read(before));
  Playtest game({.dataFolder = folder});
  game.Start();
  EXPECT_EQ(Coins(kGold), gold) << "paid unseen at the quit";
  game.WaitUntil("the popup again", [] { return Open(kDone); }, 10);
  game.Wait(1.5f);
  game.Tap(std::string(kDone) + "/BG");
  game.Wait(2);
  EXPECT_EQ(Coins(kGold), gold + kFirstTasksGold);
}

// A Task done card owed from the last run is the first window of the next start: the windows that the island's own
// screen asks for as it opens, as the day's offers do, wait behind it, and come one at a time once it has been tapped.
TEST(NewHomelandTasksInPlay, ACardOwedFromTheLastRunComesBeforeTheWindowsOfTheIslandsOpening) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    TapTheBasketThrice(game);
    game.Quit();
  });
  Playtest game({.dataFolder = folder});
  static constexpr char kNotice[] = "UIPureTextPopUpView";
  Object listener;
  Subscriptions subscriptions;
  std::vector<std::string> shown;
  subscriptions.Add(MSG_UI_VIEW_OPEN, {&listener, [&](std::string view) {
                                         if (view == kDone || view == kNotice) shown.push_back(view);
                                         if (view != UIDefine::UIHeroInstanceView) return;
                                         const auto offer =
                                             UIPureTextPopUpModel::Notice("Only This Once", "A pack for today");
                                         offer->toCache = true;
                                         Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(offer));
                                       }});
  game.Start();
  game.WaitUntil("the first window", [&] { return !shown.empty(); }, 10);
  EXPECT_EQ(shown.front(), kDone) << "the reward first";
  game.Wait(2);
  EXPECT_EQ(shown.size(), 1u) << "one window at a time";
  game.Tap(std::string(kDone) + "/BG");
  game.WaitUntil("the next window", [] { return Open(kNotice); }, 10);
  EXPECT_FALSE(Open(kDone));
}

// A Task done card that goes down unseen, as every window does when the player leaves the island, pays nothing: the
// reward stays owed, and the card comes up again once the island is back in this run, where its tap pays it, once.
TEST(NewHomelandTasksInPlay, ACardClosedUnseenWhenThePlayerLeavesComesBackWithTheIslandAndPaysOnce) {
  Playtest game;
  game.Start();
  game.Wait(2);
  TapTheBasketThrice(game);
  const int gold = Coins(kGold);
  Notify(MSG_GAME_LEVELTOLEVEL, GameConstants::HomeLandLevelID);
  game.WaitUntil(
      "the old homeland", [] { return GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_LEVEL_HOMELAND; },
      60);
  game.Wait(2);
  EXPECT_FALSE(Open(kDone));
  EXPECT_EQ(Coins(kGold), gold) << "paid with no card";
  EXPECT_TRUE(GameServer::GetInstance().player->newHomeTaskControl->RewardOwed(1001));

  Notify(MSG_GAME_LEVELTOLEVEL, GameConstants::HeroicInstanceLevelID);
  // The next task's card, which came with the first, may stand before it.
  game.WaitUntil(
      "the island", [] { return GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_HEROIC_INSTANCE; }, 60);
  for (int popup = 0; popup < 4 && !Open(kDone); ++popup) {
    game.Wait(2);
    if (Open(kNew)) game.Tap(std::string(kNew) + "/BG");
  }
  game.WaitUntil("the card again", [] { return Open(kDone); }, 10);
  game.Wait(1.5f);
  game.Tap(std::string(kDone) + "/BG");
  game.Wait(2);
  EXPECT_EQ(Coins(kGold), gold + kFirstTasksGold);
  EXPECT_FALSE(GameServer::GetInstance().player->newHomeTaskControl->RewardOwed(1001));
  game.Wait(3);
  EXPECT_FALSE(Open(kDone)) << "once";
}

// The reward and the mark that it was paid reach the disk in one write: a kill as soon as the currencies are written
// finds the task's reward paid and no longer owed.
TEST(NewHomelandTasksInPlay, AKillAsSoonAsTheRewardIsWrittenFindsItPaidAndNoLongerOwed) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path before = folder / "gold_before";
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    TapTheBasketThrice(game);
    platform::Files::Write(before, std::to_string(Coins(kGold)));
    std::fflush(nullptr);
    const std::string coins = StorageManager::GetInstance().GetTable(GameConstants::STORAGE_TABLE_COIN);
    const Object owner;
    NVStorageDB::OnSaved().Add({&owner, [coins](const std::vector<std::string>& tables) {
                                  if (std::ranges::find(tables, coins) != tables.end()) kill(getpid(), SIGKILL);
                                }});
    game.Tap(std::string(kDone) + "/BG");
    game.Wait(2);
  });
  const int gold = std::stoi(*platform::Files::Read(before));
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(3);
    EXPECT_FALSE(Open(kDone)) << "nothing is owed any more";
    EXPECT_EQ(Coins(kGold), gold + kFirstTasksGold) << "paid once";
  });
}

// The articles on the island, by table id: what the basket has dropped among them.
std::map<int, int> ArticlesOnTheIsland() {
  std::map<int, int> counts;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    ++counts[article->TableID()];
  }
  return counts;
}

// The third tap completes the task, which is written at once: what the three taps dropped goes to the disk with it,
// and a kill a moment later, while the last drop is still on its way, finds the task done beside all of them.
TEST(NewHomelandTasksInPlay, AKillJustAfterTheTaskIsDoneKeepsWhatTheTapsThatDidItDropped) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path dropped = folder / "dropped";
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    game.Tap(kBasket);
    game.Wait(1);
    game.Tap(kBasket);
    game.Wait(1);
    game.Tap(kBasket);
    game.WaitUntil("the task done", [] {
      const auto* record = GameServer::GetInstance().player->newHomeTaskControl->Record();
      return std::ranges::find(record->CompleteTaskIds, 1001) != record->CompleteTaskIds.end();
    });
    game.Wait(1.5f);  // the last drop has landed
    std::string counts;
    for (const auto& [id, count] : ArticlesOnTheIsland()) counts += Format("{0} {1}\n", id, count);
    platform::Files::Write(dropped, counts);
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  std::map<int, int> before;
  std::istringstream text(*platform::Files::Read(dropped));
  for (int id = 0, count = 0; text >> id >> count;) before[id] = count;
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(3);
    const auto* record = GameServer::GetInstance().player->newHomeTaskControl->Record();
    EXPECT_NE(std::ranges::find(record->CompleteTaskIds, 1001), record->CompleteTaskIds.end())
        << "the task was on disk";
    EXPECT_EQ(ArticlesOnTheIsland(), before) << "and so is what its taps dropped";
  });
}

// Tasks that all come at once: six are more than the column has room for.
std::filesystem::path TasksAtOnce(int count) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  std::string rows =
      "id,TaskSw,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,TaskdecKey,Focus,FocusName,TaskAward1,"
      "TaskAwardAmount1\n";
  for (int id = 1001; id < 1001 + count; ++id) {
    rows += std::to_string(id) + ",1,7,1,30101,3,新家园任务1001,1,30101,1013,20\n";
  }
  platform::Files::Write(folder / "tables/table_task_newhome/chain.csv", rows);
  return folder;
}

Vec2 OnScreen(Playtest& game, std::string_view path) {
  return Vec2(UIManager::GetInstance().UICamera()->WorldToScreenPoint(game.Find(path)->Position()));
}

bool InTheColumn(const platform::Node* node) {
  for (; node; node = node->Parent().Get()) {
    if (node->Name() == "UINewHomeTaskItemGateView") return true;
  }
  return false;
}

TEST(NewHomelandTasksInPlay, TheColumnScrollsByItsItemsAndLetsTapsBesideThemThrough) {
  Playtest game({.content = TasksAtOnce(6)});
  game.Start();
  game.Wait(3);
  const std::string content = "UINewHomeTaskItemGateView/Panel/Left/Scroll View/Viewport/Content/";
  ASSERT_TRUE(InColumn(game, "1001"));
  ASSERT_TRUE(InColumn(game, "1006"));

  // The right end of the column's own rect, level with the second item.
  const Vec2 beside(OnScreen(game, "UINewHomeTaskItemGateView/Panel/Left").x + 390,
                    OnScreen(game, content + "TaskItem1002/MsgPanel/Bg").y);
  for (const platform::Hit& hit : platform::HitTestAll(beside)) {
    EXPECT_FALSE(hit.isWidget && InTheColumn(hit.node.Get()))
        << "the column's empty parts take no tap: " << hit.node->Name();
  }

  const auto scroll =
      game.Find("UINewHomeTaskItemGateView/Panel/Left/Scroll View")->GetComponent<platform::ScrollView>();
  ASSERT_TRUE(scroll);
  EXPECT_NEAR(scroll->VerticalPosition(), 1, 0.01) << "at the top";
  // Six tasks, and rows for about three: a thin bar at the column's edge says that there are more, its handle as
  // short as the share of them in sight.
  const Ref<platform::Node> bar = game.Find("UINewHomeTaskItemGateView/Panel/Left/Scroll View/verticalBar");
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->ActiveInHierarchy()) << "nothing says that the column holds more than it shows";
  const auto handle = bar->GetComponent<platform::ScrollBar>();
  EXPECT_LT(handle->HandleSize(), 0.6f);
  EXPECT_NEAR(handle->Value(), 1, 0.01) << "the handle at the top";
  // The column shows three tasks above the pass's button: a drag from the lowest of them takes it past the middle of
  // the other three.
  const Vec2 item = OnScreen(game, content + "TaskItem1003/MsgPanel/Bg");
  game.DragAt(item, item + Vec2(0, 400));
  game.Wait(1);
  EXPECT_LT(scroll->VerticalPosition(), 0.5f) << "a drag on an item scrolls the column";
  EXPECT_LT(handle->Value(), 0.5f) << "and the handle follows it down";

  game.Tap(content + "TaskItem1005/MsgPanel/Bg");
  game.Wait(1);
  EXPECT_TRUE(Open(UIDefine::UINewHomeTaskItemMsgView)) << "and a tap on an item still opens it";
}

// One task stands in the column whole: with nothing out of sight, no bar stands at its edge.
TEST(NewHomelandTasksInPlay, AColumnThatShowsEveryTaskHasNoScrollBar) {
  Playtest game({.content = TasksAtOnce(1)});
  game.Start();
  game.Wait(3);
  ASSERT_TRUE(InColumn(game, "1001"));
  const Ref<platform::Node> bar = game.Find("UINewHomeTaskItemGateView/Panel/Left/Scroll View/verticalBar");
  ASSERT_TRUE(bar);
  EXPECT_FALSE(bar->ActiveInHierarchy()) << bar->GetComponent<platform::ScrollBar>()->HandleSize();
}

// The house frame is built by a helper, not by the player's taps. The task's picture in the list says so and where
// the first helper comes from; following that, a tap on the meadow's hatchling brings a helper, which builds the
// frame, and the task is done.
TEST(NewHomelandTasksInPlay, TheHouseFramesTaskTellsWhoBuildsItAndFollowingItDoesIt) {
  constexpr Cell kHatchling{-4, 1};
  Playtest game;
  game.Start();
  game.Wait(1);
  Notify(MSG_MAP_GROUP_UNLOCK, 1);
  game.Wait(2);
  const auto frameTask = []() -> Ptr<TaskModel> {
    for (const Ptr<TaskModel>& task : GameServer::GetInstance().player->newHomeTaskControl->GetNewHomelandTasks())
      if (task->taskId == "1101") return task;
    return nullptr;
  };
  ASSERT_TRUE(frameTask()) << "the front shore brings the frame's task";
  ASSERT_EQ(CountOf(60201), 1);
  PutTheCardsAway(game, 5);

  UIManager::GetInstance().Open(UIDefine::UINewHomeTaskView);
  game.Wait(1.5f);
  game.Tap("UINewHomeTaskView/Panel/Scroll View/Viewport/Content/TaskItem1101/ItemIcon");
  game.Wait(0.5f);
  const Ref<platform::Node> tip = game.Find("UINewHomeTaskView/Panel/ChainPanel/Panel/text_Desc");
  ASSERT_TRUE(tip && tip->ActiveInHierarchy()) << "the task's picture explains nothing";
  EXPECT_NE(tip->GetComponent<platform::Text>()->GetText().find("Tap a hatchling"), std::string::npos);
  UIManager::GetInstance().Close(UIDefine::UINewHomeTaskView);
  game.Wait(1.5f);

  game.Tap(kHatchling);
  game.WaitUntil(
      "the hatched helper builds the frame and the task is done",
      [&] {
        const Ptr<TaskModel> task = frameTask();
        return !task || task->taskStuta == TaskStuta::Completed || task->taskStuta == TaskStuta::Received;
      },
      120);

  // The helper finished it on its own, perhaps while the player looked elsewhere: its popup comes up, says which task
  // it was, and holds the island with the rewards unpaid until the player taps it away.
  game.WaitUntil("the frame's popup", [] { return Open(kDone); }, 10);
  const int gold = Coins(kGold);
  game.Wait(10);
  ASSERT_TRUE(Open(kDone)) << "it waits for the player";
  EXPECT_EQ(Coins(kGold), gold) << "nothing is paid before the tap";
  EXPECT_EQ(game.Find(std::string(kDone) + "/Panel/text_Desc")->GetComponent<platform::Text>()->GetText(),
            Localize("新家园任务1101"))
      << "the popup names the task";
  game.Tap(std::string(kDone) + "/BG");
  game.Wait(2);
  EXPECT_FALSE(Open(kDone));
  EXPECT_EQ(Coins(kGold), gold + TableRow("table_task_newhome", 1101).Int("TaskAwardAmount1"));
}

// The helper finishes the frame while the player does something else: looks at the orders, which hold no work
// still, taps the ground in a steady run, reaches for the bar at the bottom left with one tap that lands just after
// the card has come up, or does nothing at all. The frame's card comes up, over the orders or once they shut, and
// stays until the player taps it when it stands on its own and has been seen: then it pays.
enum class Meanwhile { Nothing, TheOrders, TappingTheGround, TappingTheGroundSlowly, OneTapAsItComes };

std::string NameOf(Meanwhile meanwhile) {
  switch (meanwhile) {
    case Meanwhile::TheOrders: return "TheOrders";
    case Meanwhile::TappingTheGround: return "TappingTheGround";
    case Meanwhile::TappingTheGroundSlowly: return "TappingTheGroundSlowly";
    case Meanwhile::OneTapAsItComes: return "OneTapAsItComes";
    default: return "Nothing";
  }
}

class TheFrameFinishedWhile : public testing::TestWithParam<Meanwhile> {};

TEST_P(TheFrameFinishedWhile, ThePlayerDoesSomethingElseAndItStillEndsWithItsCard) {
  constexpr Cell kHatchling{-4, 1};
  const Meanwhile meanwhile = GetParam();
  Playtest game;
  game.Start();
  game.Wait(1);
  Notify(MSG_MAP_GROUP_UNLOCK, 1);
  game.Wait(2);
  PutTheCardsAway(game, 5);
  const auto frameDone = [] {
    for (const Ptr<TaskModel>& task : GameServer::GetInstance().player->newHomeTaskControl->GetNewHomelandTasks())
      if (task->taskId == "1101")
        return task->taskStuta == TaskStuta::Completed || task->taskStuta == TaskStuta::Received;
    return true;
  };
  ASSERT_FALSE(frameDone());
  game.Tap(kHatchling);
  game.Wait(0.5f);
  if (meanwhile == Meanwhile::TheOrders) {
    game.Tap("UIHeroInstanceView/Panel/Content_RB/btn_Order");
    game.WaitUntil("the orders", [] { return Open(UIDefine::UIOrderSystemView); }, 5);
  }
  const int gold = Coins(kGold);
  if (meanwhile == Meanwhile::TappingTheGround || meanwhile == Meanwhile::TappingTheGroundSlowly) {
    // Three taps a second on a patch of bare ground, as a player's steady hand gives them, on until well after the card
    // has opened; or one every two thirds of a second, as a player gives them who watches what each tap on a basket
    // drops, on for three more taps after the card has opened, before the player looks up.
    const bool slowly = meanwhile == Meanwhile::TappingTheGroundSlowly;
    const float between = slowly ? 0.6f : 0.3f;
    const Cell ground = FreeRowStart(1);
    game.Tap(ground);
    const Vec2 point(platform::Camera::Main()->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(ground)));
    const auto steadyTap = [&] {
      platform::Input::Press(point);
      game.Frames(2);
      platform::Input::Release();
      game.Wait(between);
    };
    for (int tap = 0; tap < 600 && !frameDone(); ++tap) steadyTap();
    for (int tap = 0; tap < (slowly ? 3 : 10); ++tap) steadyTap();
  }
  if (meanwhile == Meanwhile::OneTapAsItComes) {
    // A tap that the player began before the card was there: it lands two thirds of a second after the card came up,
    // too soon for the player to have seen what it says.
    const Ref<platform::RectLayout> button =
        game.Find("UIDetailsBarView/Panel/btn_Flex")->GetComponent<platform::RectLayout>();
    const Vec2 fold = button->LocalToScreen(button->LocalRect().Center());
    game.WaitUntil("the frame's card", [] { return Open(kDone); }, 180);
    game.Wait(0.6f);
    platform::Input::Press(fold);
    game.Frames(2);
    platform::Input::Release();
  }
  game.WaitUntil("the helper to finish the frame", frameDone, 180);
  game.Wait(3);
  EXPECT_EQ(Coins(kGold), gold) << "paid with no card seen";
  ASSERT_TRUE(Open(kDone)) << "the frame's card";
  EXPECT_EQ(game.Find(std::string(kDone) + "/Panel/text_Desc")->GetComponent<platform::Text>()->GetText(),
            Localize("新家园任务1101"));
  game.Tap(std::string(kDone) + "/BG");
  game.Wait(2);
  EXPECT_FALSE(Open(kDone));
  EXPECT_EQ(Coins(kGold), gold + TableRow("table_task_newhome", 1101).Int("TaskAwardAmount1"));
}

INSTANTIATE_TEST_SUITE_P(NewHomelandTasksInPlay, TheFrameFinishedWhile,
                         testing::Values(Meanwhile::Nothing, Meanwhile::TheOrders, Meanwhile::TappingTheGround,
                                         Meanwhile::TappingTheGroundSlowly, Meanwhile::OneTapAsItComes),
                         [](const testing::TestParamInfo<Meanwhile>& info) { return NameOf(info.param); });

// Once the player has tapped the hatchling, no hatchling is left for the frame's Go to find while its helper builds:
// the Go then shows the frame being built, rather than saying that nothing of it is on the island.
TEST(NewHomelandTasksInPlay, TheHouseFramesGoShowsTheFrameOnceItsHelperIsAtWork) {
  constexpr Cell kHatchling{-4, 1};
  constexpr int kFrame = 60201;
  Playtest game;
  game.Start();
  game.Wait(1);
  Notify(MSG_MAP_GROUP_UNLOCK, 1);
  game.Wait(2);
  PutTheCardsAway(game, 5);
  game.Tap(kHatchling);
  game.Wait(1);
  ASSERT_EQ(CountOf(21005), 0) << "the hatchling is gone into its helper";
  ASSERT_EQ(CountOf(kFrame), 1) << "and the frame still stands, to be built";

  Object listener;
  std::vector<std::string> toasts;
  std::set<int> pointedAt;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&toasts](std::string text) { toasts.push_back(text); }});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SHOW_ARROW,
                    {&listener, [&pointedAt](int sprite, bool, float, float, float, std::string) {
                       pointedAt.insert(GameUtils::GetTableId(sprite));
                     }});
  UIManager::GetInstance().Open(UIDefine::UINewHomeTaskView);
  game.Wait(1.5f);
  game.Tap("UINewHomeTaskView/Panel/Scroll View/Viewport/Content/TaskItem1101/btn_Find");
  game.Wait(0.5f);
  EXPECT_FALSE(Open(UIDefine::UINewHomeTaskView));
  EXPECT_EQ(pointedAt, std::set<int>{kFrame});
  EXPECT_EQ(toasts, std::vector<std::string>()) << "the Go said nothing of it is on the island";
}

// The front shore brings two building tasks at once: the house frame, which the hatched helper builds, and the
// cottage, which a worker of the pool builds on its plot. Both builds run side by side, as a player starts them, and
// each task ends with its own popup, paid only when it is tapped away.
TEST(NewHomelandTasksInPlay, BothOfTheShoresBuildingTasksEndWithTheirPopups) {
  constexpr Cell kHatchling{-4, 1};
  constexpr int kPlot = 60101;
  Playtest game;
  game.Start();
  game.Wait(1);
  Notify(MSG_MAP_GROUP_UNLOCK, 1);
  // The cottage's task comes after the first starter tasks, which this island skips.
  GameServer::GetInstance().player->newHomeTaskControl->UnlockAllNewHomeTask(1006);
  game.Wait(2);
  PutTheCardsAway(game, 6);
  const auto pending = [](std::string_view id) {
    for (const Ptr<TaskModel>& task : GameServer::GetInstance().player->newHomeTaskControl->GetNewHomelandTasks())
      if (task->taskId == id) return task->taskStuta != TaskStuta::Completed && task->taskStuta != TaskStuta::Received;
    return false;
  };
  ASSERT_TRUE(pending("1101") && pending("1006")) << "the shore brings both building tasks";
  const std::vector<Ptr<NormalArticle>> plots = GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kPlot);
  ASSERT_EQ(plots.size(), 1u);
  const Cell plot = plots[0]->Coordinate();
  // The camera goes to look at the cottage's build site once the popups are away.
  game.Wait(2);

  // The helper first, then the worker while the helper is on its way.
  game.Tap(kHatchling);
  game.Wait(2);
  if (!WidgetShowing(plot, HUDType::BuildingPanel_Heroic)) {
    game.Tap(plot);
    game.Wait(0.5f);
  }
  TapWidget(game, plot, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
  game.Wait(1);
  ASSERT_EQ(plots[0]->ArticleData().buildNoBindStatus, 2) << "the worker builds the cottage";

  const auto taskDone = [&](std::string_view id) {
    const int gold = Coins(kGold);
    const int experience = Coins(kExperience);
    game.WaitUntil(Format("the popup of task {0}", id), [] { return Open(kDone); }, 240);
    game.Wait(2);
    ASSERT_TRUE(Open(kDone));
    EXPECT_EQ(game.Find(std::string(kDone) + "/Panel/text_Desc")->GetComponent<platform::Text>()->GetText(),
              Localize(Format("新家园任务{0}", id)));
    EXPECT_EQ(Coins(kGold), gold) << "nothing is paid before the tap";
    const int taskId = std::stoi(std::string(id));
    game.Tap(std::string(kDone) + "/BG");
    game.Wait(2);
    EXPECT_FALSE(Open(kDone));
    EXPECT_EQ(Coins(kGold), gold + TableRow("table_task_newhome", taskId).Int("TaskAwardAmount1"));
    EXPECT_GE(Coins(kExperience), experience + TableRow("table_task_newhome", taskId).Int("TaskAwardAmount2"));
  };
  taskDone("1101");
  // The cottage's follow-ups may bring their own popups; the cottage's is the next "done" one.
  for (int popup = 0; popup < 4 && Open(kNew); ++popup) {
    game.Tap(std::string(kNew) + "/BG");
    game.Wait(1.5f);
  }
  taskDone("1006");
}

// The cottage is being built when the player comes back in a smaller window. Its countdown offers "Free" near the
// end; the tap finishes the build, and the cottage's task ends with its own popup, which pays on its tap.
TEST(NewHomelandTasksInPlay, ACottageFinishedByFreeInASmallerWindowEndsItsTaskWithItsPopup) {
  constexpr int kPlot = 60101;
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    platform::Screen::SetWindowSize(1024, 768);
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(1);
    Notify(MSG_MAP_GROUP_UNLOCK, 1);
    GameServer::GetInstance().player->newHomeTaskControl->UnlockAllNewHomeTask(1006);
    game.Wait(2);
    PutTheCardsAway(game, 6);
    game.Wait(2);
    const std::vector<Ptr<NormalArticle>> plots =
        GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kPlot);
    ASSERT_EQ(plots.size(), 1u);
    const Cell plot = plots[0]->Coordinate();
    if (!WidgetShowing(plot, HUDType::BuildingPanel_Heroic)) {
      game.Tap(plot);
      game.Wait(0.5f);
    }
    TapWidget(game, plot, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
    game.Wait(1);
    ASSERT_EQ(plots[0]->ArticleData().buildNoBindStatus, 2) << "the worker builds the cottage";
    game.Wait(5);
    game.Quit();
  });
  platform::Screen::SetWindowSize(1024, 640);
  Playtest game({.dataFolder = folder});
  game.Start();
  game.Wait(2);
  PutTheCardsAway(game, 6);
  const std::vector<Ptr<NormalArticle>> plots = GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kPlot);
  ASSERT_EQ(plots.size(), 1u) << "the cottage is still being built";
  const Cell plot = plots[0]->Coordinate();
  game.WaitUntil(
      "the countdown's Free", [&] { return WidgetPoint(plot, HUDType::BuildingCD_Heroic, "btn_Free").has_value(); },
      150);
  const int gold = Coins(kGold);
  TapWidget(game, plot, HUDType::BuildingCD_Heroic, "btn_Free");
  game.WaitUntil("the cottage's popup", [] { return Open(kDone); }, 10);
  game.Wait(2);
  ASSERT_TRUE(Open(kDone)) << "the popup stays until it is tapped";
  EXPECT_EQ(game.Find(std::string(kDone) + "/Panel/text_Desc")->GetComponent<platform::Text>()->GetText(),
            Localize("新家园任务1006"));
  EXPECT_EQ(Coins(kGold), gold) << "nothing is paid before the tap";
  game.Tap(std::string(kDone) + "/BG");
  game.Wait(2);
  EXPECT_EQ(Coins(kGold), gold + TableRow("table_task_newhome", 1006).Int("TaskAwardAmount1"));
}

// A build site on the meadow shows its Build. The front shore opens and its new tasks' cards come up; the player
// taps the last one away and at once presses Build where it stands. The pan that brings the new shore clear waits for
// the finger: nothing moves under the press, and the release starts the build with the worker's energy.
TEST(NewHomelandTasksInPlay, ABuildPressedRightAfterTheNewTaskCardBuildsWithTheViewStill) {
  constexpr Cell kSite{0, 0};
  Playtest game;
  game.Start();
  game.Put(homestead::kPlot, kSite);
  game.Wait(1);
  Notify(MSG_MAP_GROUP_UNLOCK, 1);
  GameServer::GetInstance().player->newHomeTaskControl->UnlockAllNewHomeTask(1006);
  game.Wait(2);
  const auto cardsGone = [] {
    for (const char* view : {kNew, kDone}) {
      const Ref<platform::Node>& root = UIManager::GetInstance().GetPanelView(view)->m_uiPanelObject;
      if (Open(view) || (root && root->ActiveInHierarchy())) return false;
    }
    return true;
  };
  // The cards come one after another; the player reaches for Build as the last goes. A second tap so soon after the
  // one that put a card away, and so near it, would be taken for the rest of a burst, so the press comes half a second
  // after it.
  for (int popup = 0; popup < 10 && !cardsGone(); ++popup) {
    game.Wait(1.5f);
    game.Tap(std::string(Open(kNew) ? kNew : kDone) + "/BG");
    game.WaitUntil("the card put away", cardsGone, 3);
    game.Wait(0.5f);
  }
  ASSERT_TRUE(cardsGone());
  ASSERT_TRUE(WidgetShowing(kSite, HUDType::BuildingPanel_Heroic)) << "the site shows its Build";
  const std::optional<Vec2> build = WidgetPoint(kSite, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
  ASSERT_TRUE(build);
  WorkerPhysicalControl& energy = *GameServer::GetInstance().player->workerPhysicalControl;
  const int before = energy._WorkerPhysical();

  platform::Node& camera = platform::Camera::Main()->GetNode();
  const Vec3 pressedAt = camera.Position();
  platform::Input::Press(*build);
  // The finger rests on Build for most of a second, short of a long press.
  const int held = RoundToInt(0.8f * static_cast<float>(platform::Application::TargetFrameRate()));
  std::optional<int> moved;
  for (int frame = 1; frame <= held && !moved; ++frame) {
    game.Frames();
    if (camera.Position() != pressedAt) moved = frame;
  }
  EXPECT_EQ(moved, std::nullopt) << "the view moved under the finger so many frames after the press";
  platform::Input::Release();
  game.Frames(3);
  const Ptr<NormalArticle> site = GameServer::GetInstance().treasureProxy->GetNormalArticle(kSite);
  ASSERT_TRUE(site);
  EXPECT_EQ(site->ArticleData().buildNoBindStatus, 2) << "the worker builds on the site";
  EXPECT_EQ(energy._WorkerPhysical(), before - 10);
}

}  // namespace
}  // namespace fern
