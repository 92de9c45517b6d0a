#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/errors.h"
#include "config/levels/level_config.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/asset/level_configuration.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "progression/messages.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tasks/daily/daily_task_control.h"
#include "tasks/growing_back.h"
#include "tasks/messages.h"
#include "tests/support/in_sight.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

constexpr int kGold = 1013;
constexpr Cell kBasket{-4, 2};
constexpr char kRow[] =
    "UIDailyTaskView/Panel/Img_Bg/DailytaskPanel/DailyTasks/Scroll "
    "View/Viewport/Content/Item0/Bg/BtnsPanel/btn_Received";

// A day of one task and the all-clear, open from the start: a tap on the basket does the task.
std::filesystem::path OneTaskADay() {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(folder / "tables/table_system_open/tasks.csv", "id,OpenExpression\n105,0\n");
  platform::Files::Write(folder / "tables/table_baseconfig/tasks.csv",
                         "id,Parameter1\n121,2\n205,-1\n206,-1\n532,\"\"\n");
  platform::Files::Write(folder / "tables/table_task_everyday/tasks.csv",
                         "id,Fixed,Sort,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,TaskTipsKey,BubbleTipsKey,"
                         "TaskAwardType1,Num1\n"
                         "20001,1,99,10004,-1,-1,1,每日任务20001,每日任务20001,-1,0\n"
                         "20003,1,1,7,1,30101,1,每日任务20003,每日任务20003,1013,50\n");
  return folder;
}

// The same day, with the tap task asking for fifteen taps.
std::filesystem::path FifteenTapsADay() {
  const std::filesystem::path folder = OneTaskADay();
  platform::Files::Write(folder / "tables/table_task_everyday/tasks.csv",
                         "id,Fixed,Sort,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,TaskTipsKey,BubbleTipsKey,"
                         "TaskAwardType1,Num1\n"
                         "20001,1,99,10004,-1,-1,1,每日任务20001,每日任务20001,-1,0\n"
                         "20003,1,1,7,1,30101,15,每日任务20003,每日任务20003,1013,50\n");
  return folder;
}

// The goods handed to the map's shop bubble, and how often it was told that they are all in.
struct Handed : Object {
  std::vector<std::array<int, 3>> goods;  // kind, id, count
  int ends = 0;
  Subscriptions subscriptions;

  Handed() {
    subscriptions.Add(MSG_SHOP_BUBBLE, {this, [this](UIShopBubbleType kind, int id, int64_t, int count, int, Vec3,
                                                     Vec3) { goods.push_back({static_cast<int>(kind), id, count}); }});
    subscriptions.Add(MSG_SHOP_BUBBLE_END, {this, [this] { ++ends; }});
  }
};

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

DailyTaskControl& Daily() { return *GameServer::GetInstance().player->dailyTaskControl; }

TEST(DailyTasksInPlay, TheGateOpensTheDayAClaimPaysOnceTheAllClearFillsAndANewDayRedraws) {
  Playtest game({.content = OneTaskADay()});
  game.Start();
  game.WaitUntil("the feature's popup", [] { return Open(UIDefine::UISystemOpenIconFlyView); }, 10);
  game.Wait(1.5f);
  game.Tap("UISystemOpenIconFlyView/BG");
  game.Wait(3);
  ASSERT_TRUE(Daily().RunTimeData().isOpen);
  // Open, the day's untouched tasks are behind the button: a red dot, until it is first pressed.
  const auto redDot = [&] { return game.Find("UIDailyTaskGateView/Panel/LeftUp/img_RedPoint")->ActiveInHierarchy(); };
  EXPECT_TRUE(redDot());

  game.Tap(kBasket);
  game.Wait(1);
  game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  game.WaitUntil("the daily window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
  game.Wait(1);
  EXPECT_FALSE(redDot());
  const int gold = Coins(kGold);
  game.Tap(kRow);
  try {
    game.Tap(kRow);
  } catch (const Error&) {
  }
  game.Wait(2);
  EXPECT_EQ(Coins(kGold), gold + 50 + 100) << "the task's 50, then the first all-clear day's 100";
  EXPECT_EQ(Daily().RunTimeData().completeDays, 1);
  EXPECT_TRUE(Daily().AllClearTaskIsReceived());

  game.Tap("UIDailyTaskView/Panel/Img_Bg/btn_Close");
  game.Wait(1);
  game.Away(86400);
  game.Wait(2);
  for (const Ptr<TaskModel>& task : Daily().RunTimeData().taskDatas) {
    EXPECT_EQ(task->taskStuta, TaskStuta::Initiated) << task->taskId << " on the next day";
  }
  EXPECT_EQ(Daily().RunTimeData().completeDays, 1) << "the strip keeps its step";
  EXPECT_EQ(Coins(kGold), gold + 150) << "and nothing is paid twice";
}

// With the starter tasks open beside the day's, the window has two tabs; claiming the day's only finished task takes
// the red dot off its tab there and then.
TEST(DailyTasksInPlay, ClaimingTheDaysLastReadyTaskTakesTheDotOffItsTab) {
  const std::filesystem::path content = OneTaskADay();
  platform::Files::Write(content / "tables/table_system_open/tasks.csv", "id,OpenExpression\n105,0\n218,0\n");
  platform::Files::Write(content / "tables/table_baseconfig/tasks.csv",
                         "id,Parameter1\n121,3\n205,-1\n206,-1\n532,\"\"\n");
  platform::Files::Write(content / "tables/table_task_everyday/tasks.csv",
                         "id,Fixed,Sort,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,TaskTipsKey,BubbleTipsKey,"
                         "TaskAwardType1,Num1\n"
                         "20001,1,99,10004,-1,-1,2,每日任务20001,每日任务20001,-1,0\n"
                         "20003,1,1,7,1,30101,1,每日任务20003,每日任务20003,1013,50\n"
                         "20004,1,2,7,1,30101,50,每日任务20003,每日任务20003,1013,50\n");
  platform::Files::Write(content / "tables/table_task_newbietask/tasks.csv",
                         "id,TaskSwPara1,TaskAim,TaskAimPara4,TaskdecKey,TaskTipsKey,Focus,TaskAward1,"
                         "TaskAwardAmount1,TaskAward2,TaskAwardAmount2\n"
                         "30001,1,7,1,新手任务30001,新手任务说明30001,-1,1013,30,-1,-1\n"
                         "30003,2,7,1,新手任务30003,新手任务说明30003,1,1013,40,1002,1\n");
  Playtest game({.content = content});
  game.Start();
  // Both features open at the start, each with its popup.
  for (int second = 0; second < 20; ++second) {
    game.Wait(1);
    if (!Open(UIDefine::UISystemOpenIconFlyView)) continue;
    game.Wait(1.5f);
    game.Tap("UISystemOpenIconFlyView/BG");
    game.Wait(3);
  }
  ASSERT_TRUE(Daily().RunTimeData().isOpen);
  game.Tap(kBasket);
  game.Wait(1);
  ASSERT_TRUE(Daily().HasCanReceivedTask());
  game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  game.WaitUntil("the daily window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
  game.Wait(1);
  const auto dot = [&] {
    return game.Find("UIDailyTaskView/Panel/Img_Bg/ImgTitleBg/BtnsPanel/DailytaskBtnPanel/Img_Redpoint")
        ->ActiveInHierarchy();
  };
  ASSERT_TRUE(game.Find("UIDailyTaskView/Panel/Img_Bg/ImgTitleBg/BtnsPanel")->ActiveInHierarchy()) << "two tabs";
  ASSERT_TRUE(dot());
  game.Tap(kRow);
  game.Wait(1);
  ASSERT_FALSE(Daily().HasCanReceivedTask());
  EXPECT_FALSE(dot()) << "nothing more to claim on the day's tab";
}

// An all-clear day whose award is an article hands it to the map's shop bubble, which the window's closing lets land;
// nothing is dropped on the map meanwhile.
TEST(DailyTasksInPlay, AnAllClearArticleGoesIntoTheShopBubbleThatLandsAsTheWindowCloses) {
  const std::filesystem::path content = OneTaskADay();
  constexpr int kDaisy = 20101;
  platform::Files::Write(content / "tables/table_award_everyday.csv",
                         "id,TodayAwardType,TaskAward2,Num2\n1,1,20101,2\n2,-1,-1,0\n");
  Playtest game({.content = content});
  game.Start();
  game.WaitUntil("the feature's popup", [] { return Open(UIDefine::UISystemOpenIconFlyView); }, 10);
  game.Wait(1.5f);
  game.Tap("UISystemOpenIconFlyView/BG");
  game.Wait(3);
  game.Tap(kBasket);
  game.Wait(1);
  game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  game.WaitUntil("the daily window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
  game.Wait(1);
  const int daisies = LivingCountOf(kDaisy);
  Handed handed;
  game.Tap(kRow);
  game.Wait(2);
  ASSERT_EQ(handed.goods.size(), 1u);
  EXPECT_EQ(handed.goods[0], (std::array<int, 3>{static_cast<int>(UIShopBubbleType::SPRITE), kDaisy, 2}));
  EXPECT_EQ(handed.ends, 0) << "the bubble waits while the window is open";
  EXPECT_EQ(LivingCountOf(kDaisy), daisies) << "nothing dropped";
  EXPECT_TRUE(Daily().AllClearTaskIsReceived());
  game.Tap("UIDailyTaskView/Panel/Img_Bg/btn_Close");
  game.Wait(1);
  EXPECT_EQ(handed.ends, 1);
  EXPECT_EQ(handed.goods.size(), 1u) << "handed once";
}

// The all-clear panel's go-to slides the list back to the first open task over a quarter of a second, and then points
// an arrow at that row's buttons.
TEST(DailyTasksInPlay, TheGoToSlidesTheListToTheFirstOpenTaskAndPointsAtIt) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(folder / "tables/table_system_open/tasks.csv", "id,OpenExpression\n105,0\n");
  Playtest game({.content = folder});
  game.Start();
  game.WaitUntil("the feature's popup", [] { return Open(UIDefine::UISystemOpenIconFlyView); }, 10);
  game.Wait(1.5f);
  game.Tap("UISystemOpenIconFlyView/BG");
  game.Wait(3);
  game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  game.WaitUntil("the daily window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
  game.Wait(1);
  const std::string list = "UIDailyTaskView/Panel/Img_Bg/DailytaskPanel/DailyTasks/Scroll View/Viewport/";
  const Ref<platform::Node> anchor = game.Find(list + "point");
  const Ref<platform::Node> first = game.Find(list + "Content/Item0");
  const Ref<platform::Node> panel = game.Find("UIDailyTaskView/Panel");
  const auto offset = [&] {
    return panel->InverseTransformPoint(first->Position()).y - panel->InverseTransformPoint(anchor->Position()).y;
  };
  // The list cannot come down past its top, where the first row stands a little below the anchor.
  const float top = offset();
  EXPECT_LT(std::abs(top), 20) << "the window opens on its first row";

  // Dragged up, the list shows its last rows.
  const Vec2 middle(game.Find("UIDailyTaskView/Panel/Img_Bg/DailytaskPanel/DailyTasks")->Position());
  const Vec2 from(UIManager::GetInstance().UICamera()->WorldToScreenPoint(Vec3(middle, 0)));
  game.DragAt(from - Vec2(0, 200), from + Vec2(0, 200));
  game.Wait(1);
  const float away = offset();
  ASSERT_GT(std::abs(away), 100) << "the drag scrolled the list";

  game.Tap("UIDailyTaskView/Panel/Img_Bg/DailytaskPanel/FiveTimesRewardBg/AllClearPanel/BtnsPanel/btn_Go");
  game.Wait(0.1f);
  EXPECT_GT(std::abs(offset()), 1) << "still sliding";
  EXPECT_LT(std::abs(offset()), std::abs(away)) << "on its way";
  EXPECT_FALSE(Open(UIDefine::UILittleTipsView)) << "the arrow waits for the slide";
  game.Wait(0.3f);
  EXPECT_NEAR(offset(), top, 1) << "back on the first open row";
  EXPECT_TRUE(Open(UIDefine::UILittleTipsView)) << "an arrow at its buttons";
}

// The day's one open task leads to the chest bar, under the task that opens the daily tasks.
std::filesystem::path AChestTaskADay() {
  const std::filesystem::path folder = OneTaskADay();
  platform::Files::Write(folder / "tables/table_task_everyday/tasks.csv",
                         "id,Fixed,Sort,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,TaskTipsKey,BubbleTipsKey,"
                         "GuideType,GuideParabeizhu,TaskAwardType1,Num1\n"
                         "20001,1,99,10004,-1,-1,1,每日任务20001,每日任务20001,0,,-1,0\n"
                         "20003,1,1,7,1,30101,1,每日任务20003,每日任务20003,6,AwardBox,1013,50\n");
  return folder;
}

// Starts the game, puts away the daily tasks' opening popup and opens their window from the task button.
void OpenTheDailyWindow(Playtest& game) {
  game.Start();
  game.WaitUntil("the feature's popup", [] { return Open(UIDefine::UISystemOpenIconFlyView); }, 10);
  game.Wait(1.5f);
  game.Tap("UISystemOpenIconFlyView/BG");
  game.Wait(3);
  game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  game.WaitUntil("the daily window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
  game.Wait(1);
}

// A go-to that points at the chest bar takes down every arrow that the daily tasks put up, puts up the chest bar's
// and closes the window.
TEST(DailyTasksInPlay, AGoToTheChestsHidesTheOtherArrowsAndPointsAtTheChestBar) {
  Playtest game({.content = AChestTaskADay()});
  OpenTheDailyWindow(game);

  Object owner;
  std::vector<std::string> arrows;
  Subscriptions heard;
  const auto note = [&](const char* what) { return Action<>{&owner, [&arrows, what] { arrows.push_back(what); }}; };
  heard.Add(MSG_ARROWS_HIDE_MAP, note("hide map"));
  heard.Add(MSG_ARROWS_HIDE_SHOP, note("hide shop"));
  heard.Add(MSG_ARROWS_HIDE_EPITAPH, note("hide chests"));
  heard.Add(MSG_ARROWS_HIDE_ORDER, note("hide orders"));
  heard.Add(MSG_ARROWS_SHOW_MAP, note("show map"));
  heard.Add(MSG_ARROWS_SHOW_SHOP, note("show shop"));
  heard.Add(MSG_ARROWS_SHOW_EPITAPH, note("show chests"));
  heard.Add(MSG_ARROWS_SHOW_ORDER, note("show orders"));
  game.Tap(
      "UIDailyTaskView/Panel/Img_Bg/DailytaskPanel/DailyTasks/Scroll View/Viewport/Content/Item0/Bg/BtnsPanel/btn_Go");
  game.Wait(1);
  std::ranges::sort(arrows.begin(), arrows.end() - (arrows.empty() ? 0 : 1));
  EXPECT_EQ(arrows, (std::vector<std::string>{"hide chests", "hide map", "hide orders", "hide shop", "show chests"}));
  EXPECT_FALSE(Open(UIDefine::UIDailyTaskView));
}

// The same day with the hen house's task, as the day's rows ask it: a new player's hen house still waits under its
// shore's clouds, so it is not on the map.
std::filesystem::path AHenHouseTaskADay() {
  const std::filesystem::path folder = OneTaskADay();
  platform::Files::Write(folder / "tables/table_task_everyday/tasks.csv",
                         "id,Fixed,Sort,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,TaskTipsKey,BubbleTipsKey,"
                         "GuideType,GuideParabeizhu,TaskAwardType1,Num1\n"
                         "20001,1,99,10004,-1,-1,1,每日任务20001,每日任务20001,0,,-1,0\n"
                         "20013,1,1,7,1,30501,5,每日任务20013,每日任务20013,1,30501,1013,60\n");
  return folder;
}

// A Go for something that lies only under the clouds of a shore still to open takes the camera to it under those clouds
// and says that it waits there, rather than closing the window without a word.
TEST(DailyTasksInPlay, AGoForTheHenHouseUnderItsShoresCloudsGoesToThoseClouds) {
  constexpr int kHenHouse = 30501;
  Playtest game({.content = AHenHouseTaskADay()});
  OpenTheDailyWindow(game);
  ASSERT_EQ(CountOf(kHenHouse), 0) << "the hen house is under the clouds";

  Object listener;
  std::vector<std::string> toasts;
  std::vector<Vec3> looked;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&toasts](std::string text) { toasts.push_back(text); }});
  subscriptions.Add(MSG_CAMERA_FOCUS_POSITION, {&listener, [&looked](Vec3 at, bool, bool) { looked.push_back(at); }});
  game.Tap(
      "UIDailyTaskView/Panel/Img_Bg/DailytaskPanel/DailyTasks/Scroll View/Viewport/Content/Item0/Bg/BtnsPanel/btn_Go");
  game.Wait(1);
  EXPECT_FALSE(Open(UIDefine::UIDailyTaskView));
  EXPECT_EQ(toasts, std::vector<std::string>{"Hen House: under these clouds. Clear them to reach it."});
  // The camera goes to the hen house, not to the middle of its shore out at the island's edge, and once it rests the
  // view is over the island: the house's cell within it, and its middle and the four points a quarter of the way in
  // from its sides over cells.
  ASSERT_EQ(looked.size(), 1u);
  game.Wait(2);
  const MapLogic& logic = GameServer::GetInstance().mapProxy->Logic();
  const auto& placed = logic.levelConfig->levelAsset->sprites;
  const auto house =
      std::ranges::find_if(placed, [](const SpriteData& sprite) { return sprite.articleId == kHenHouse; });
  ASSERT_NE(house, placed.end());
  const Vec2 own(GlobalGrid::ConvertCellToWorld(Cell(house->coordinate.x, house->coordinate.y)));
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec2 centre(camera->GetNode().Position());
  const Vec2 half(camera->orthographicSize * camera->Aspect(), camera->orthographicSize);
  EXPECT_LT(std::abs(own.x - centre.x), half.x * 0.8f)
      << "the hen house at " << own.x << " with the view at " << centre.x;
  EXPECT_LT(std::abs(own.y - centre.y), half.y * 0.8f)
      << "the hen house at " << own.y << " with the view at " << centre.y;
  for (const Vec2 step : {Vec2(0), Vec2(0.5f, 0), Vec2(-0.5f, 0), Vec2(0, 0.5f), Vec2(0, -0.5f)}) {
    const Vec2 at = centre + step * half;
    const CellProxy* cell = logic.GetCell(GlobalGrid::ConvertWorldToCell({at, 0}));
    EXPECT_TRUE(cell && cell->State() != CellState::Null)
        << "sea at " << at.x << "," << at.y << " with the view at " << centre.x << "," << centre.y;
  }
}

// Every task that the days draw from finds what its Go looks for on a new player's island: on the map, growing back,
// another source of what it counts, or under the clouds of a shore still to open. None leaves its Go with nothing to
// show.
TEST(DailyTasksInPlay, EveryDaysTaskGoFindsItsThingOnANewPlayersIsland) {
  Playtest game;
  game.Start();
  game.Wait(2);
  int asked = 0;
  for (const TableRow& row : TableRow::All("table_task_everyday")) {
    const int guide = row.Int("GuideType", 0);
    if (!((guide >= 1 && guide <= 5) || guide == 7)) continue;
    ++asked;
    const int64_t target = row.Long("GuideParabeizhu", -1);
    bool found = false;
    Notify(MSG_FOCUS_GUIDE, guide, target, row.Text("TaskAimPara6"),
           Action<bool>::Unowned([&found](bool there) { found = there; }));
    if (!found) found = GoWhenNothingFound(guide, target, row.Text("TaskAimPara6"), MergedArticleOf(row));
    EXPECT_TRUE(found) << "task " << row.Id() << " looks for " << target;
    game.Wait(1);
  }
  EXPECT_GT(asked, 5);
}

// A merge task whose Go shows the source of what it asks for, rather than the things themselves, says so as the camera
// goes there: a player at home level 12 may have merged every twig, and a stump at the clouds' edge with their offers
// beside it says nothing of twigs.
TEST(DailyTasksInPlay, AGoToTheSourceOfAMergeTaskNamesThatSource) {
  Playtest game;
  game.Start();
  game.Wait(1);
  int sources = 0;
  for (const TableRow& row : TableRow::All("table_task_everyday")) {
    if (row.Int("TaskAim", 0) != 9 || row.Int("TaskAimPara2", 0) != 1 || row.Int("GuideType", 0) != 1) continue;
    const int64_t source = row.Long("GuideParabeizhu", -1);
    if (source == row.Long("TaskAimPara3", -1)) continue;
    ++sources;
    const std::string name = Localize(TableRow("table_article", source).Text("Namekey"));
    const std::string hint = row.Text("GuidePara");
    ASSERT_FALSE(name.empty()) << "task " << row.Id();
    EXPECT_NE(hint.empty() ? std::string::npos : Localize(hint).find(name), std::string::npos)
        << "task " << row.Id() << " goes to " << name << " and says: " << (hint.empty() ? "nothing" : Localize(hint));
  }
  EXPECT_GE(sources, 4);
}

// A day with a task to merge Lv.2 Gold Coins, whose Go looks for the Piggy Bank that drops them: a new player's Piggy
// Bank still waits under its shore's clouds.
std::filesystem::path AGoldCoinTaskADay() {
  const std::filesystem::path folder = OneTaskADay();
  platform::Files::Write(folder / "tables/table_task_everyday/tasks.csv",
                         "id,Fixed,Sort,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,TaskTipsKey,BubbleTipsKey,"
                         "GuideType,GuideParabeizhu,TaskAwardType1,Num1\n"
                         "20001,1,99,10004,-1,-1,1,每日任务20001,每日任务20001,0,,-1,0\n"
                         "20014,1,1,9,1,20702,2,新家园任务1027,新家园任务1027,1,30401,1013,60\n");
  return folder;
}

// At 1024 x 640, the Go of a task to merge Lv.2 Gold Coins, with neither the Piggy Bank nor a Gold Coin on the island
// but Copper Coins that merge into them, points its arrow at one of those, says so, and the view ends with
// the coin and its arrow clear of the screen's buttons, rather than panning to the Piggy Bank's clouds with no arrow.
TEST(DailyTasksInPlay, AGoForAMergeWithNothingOfItOnTheIslandPointsAtWhatMergesIntoIt) {
  constexpr int kPiggyBank = 30401;
  constexpr int kCopperCoin = 20701;
  constexpr int kGoldCoin = 20702;
  platform::Screen::SetWindowSize(1024, 640);
  Playtest game({.content = AGoldCoinTaskADay()});
  OpenTheDailyWindow(game);
  ASSERT_EQ(CountOf(kPiggyBank), 0) << "the Piggy Bank is under the clouds";
  ASSERT_EQ(CountOf(kGoldCoin), 0);
  game.Close(UIDefine::UIDailyTaskView);
  game.Wait(1);
  game.Put(kCopperCoin, Cell(0, 0));
  game.Put(kCopperCoin, Cell(1, 0));
  game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  game.WaitUntil("the daily window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
  game.Wait(1);

  Object listener;
  std::vector<std::string> toasts;
  std::vector<int> focused;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&toasts](std::string text) { toasts.push_back(text); }});
  subscriptions.Add(MSG_CAMERA_FOCUS_SPRITE, {&listener, [&focused](int id, bool, bool) { focused.push_back(id); }});
  game.Tap(
      "UIDailyTaskView/Panel/Img_Bg/DailytaskPanel/DailyTasks/Scroll View/Viewport/Content/Item0/Bg/BtnsPanel/btn_Go");
  game.Wait(2.4f);
  EXPECT_FALSE(Open(UIDefine::UIDailyTaskView));
  ASSERT_EQ(focused.size(), 1u) << "the camera goes to one coin";
  const Ptr<BaseSprite> coin = GameServer::GetInstance().spriteProxy->GetSprite(focused.front());
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->TableID(), kCopperCoin);
  EXPECT_EQ(toasts, std::vector<std::string>{"No Piggy Bank on the island yet: here is Copper Coin to merge."});
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "go_to_what_merges_into_it.png");
  }
  EXPECT_EQ(HiddenFromThePlayer(focused.front()), "");
}

// The all-clear's go-to points an arrow at the first open task's Go; a tap on that Go takes down the arrow and goes
// where the task leads, at once.
TEST(DailyTasksInPlay, TheGoThatTheArrowPointsAtAnswersItsFirstTap) {
  Playtest game({.content = AChestTaskADay()});
  OpenTheDailyWindow(game);
  game.Tap("UIDailyTaskView/Panel/Img_Bg/DailytaskPanel/FiveTimesRewardBg/AllClearPanel/BtnsPanel/btn_Go");
  game.Wait(2);
  ASSERT_TRUE(Open(UIDefine::UILittleTipsView)) << "the arrow at the first open task";

  // The arrow's tip lies over the whole screen, so the finger goes where the player sees the button.
  const Ref<platform::Node> go = game.Find(
      "UIDailyTaskView/Panel/Img_Bg/DailytaskPanel/DailyTasks/Scroll View/Viewport/Content/Item0/Bg/BtnsPanel/btn_Go");
  game.TapAt(Vec2(UIManager::GetInstance().UICamera()->WorldToScreenPoint(go->Position())));
  game.Wait(1);
  EXPECT_FALSE(Open(UIDefine::UILittleTipsView));
  EXPECT_FALSE(Open(UIDefine::UIDailyTaskView)) << "the go-to went where the task leads";
}

// Every tap that drops counts once, however quickly they follow each other. The bar beside the button reports each
// count in turn, two seconds apiece, so that right after a burst of taps it still reads an earlier one.
TEST(DailyTasksInPlay, QuickTapsCountOnceEachAndTheBarReportsEveryCountInTurn) {
  Playtest game({.content = FifteenTapsADay()});
  game.Start();
  game.WaitUntil("the feature's popup", [] { return Open(UIDefine::UISystemOpenIconFlyView); }, 10);
  game.Wait(1.5f);
  game.Tap("UISystemOpenIconFlyView/BG");
  game.Wait(3);
  ASSERT_TRUE(Daily().RunTimeData().isOpen);
  const auto taps = [] {
    for (const Ptr<TaskModel>& task : Daily().RunTimeData().taskDatas) {
      if (task->taskId == "20003") return task->taskOwnedNum;
    }
    return -1;
  };
  const auto bar = [&] {
    return game.Find("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask/Mask/Content/text_Count")
        ->GetComponent<platform::Text>()
        ->GetText();
  };
  for (int tap = 0; tap < 4; ++tap) {
    // The card of a starter task that a tap finished is put away, as a player does.
    while (Open("UINewHomeCompleteTaskView")) {
      game.Wait(1);
      if (Open("UINewHomeCompleteTaskView")) game.Tap("UINewHomeCompleteTaskView/BG");
      game.Wait(1);
    }
    game.Tap(kBasket);
  }
  game.Frames(2);
  EXPECT_EQ(taps(), 4);
  EXPECT_NE(bar(), "4 / 15") << "the bar is still on an earlier report";
  std::vector<std::string> read = {bar()};
  for (int second = 0; second < 10; ++second) {
    game.Wait(0.5f);
    if (bar() != read.back()) read.push_back(bar());
  }
  EXPECT_EQ(read.back(), "4 / 15");
  EXPECT_TRUE(std::ranges::is_sorted(read)) << "one report after another, oldest first";
  EXPECT_EQ(taps(), 4);
}

}  // namespace
}  // namespace fern
