#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "map/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/island_player.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

constexpr int kWheatPatch = 60103;
constexpr int kLittleBox = 20901;
constexpr int kMarketBags = 30301;

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// What a Go did: the sprites it put an arrow over, the places the camera was sent to without one (a shore's clouds),
// and what it said.
struct Watched : Object {
  std::vector<int> arrows;
  std::vector<Vec3> places;
  std::vector<std::string> toasts;
  Subscriptions subscriptions;

  Watched() {
    subscriptions.Add(MSG_HUD_NOTIFYHUD_SHOW_ARROW,
                      {this, [this](int sprite, bool shown, float, float, float, std::string) {
                         if (shown) arrows.push_back(sprite);
                       }});
    subscriptions.Add(MSG_CAMERA_FOCUS_POSITION, {this, [this](Vec3 at, bool, bool) { places.push_back(at); }});
    subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {this, [this](std::string text) { toasts.push_back(text); }});
  }
};

// What a finger that comes down on the sprite's cell takes: the sprite itself, or whatever stands over it there (a
// button, a task's row, a miner's card).
std::string PressedAt(const BaseSprite& sprite) {
  const Vec2 point(platform::Camera::Main()->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(sprite.Coordinate())));
  const Vec2 size = platform::Screen::Size();
  if (point.x <= 0 || point.y <= 0 || point.x >= size.x || point.y >= size.y) return "off the screen";
  const std::vector<platform::Hit> hits = platform::HitTestAll(point);
  if (hits.empty()) return "nothing";
  const Ref<platform::Node>& node = sprite.SpriteSceneObject();
  if (node && (hits.front().node == node || hits.front().node->IsChildOf(*node))) return "";
  return hits.front().node->Path();
}

// The Go pointed at one sprite of this table id, said so in these words, and sent the camera to no clouds; once the
// camera rests, the sprite is on the screen and takes the finger.
void ExpectTheGoShows(Playtest& game, const Watched& watched, int tableId, const std::string& said) {
  EXPECT_TRUE(watched.places.empty()) << "the camera went to a shore's clouds";
  ASSERT_EQ(watched.arrows.size(), 1U) << "one arrow over what the Go shows";
  const Ptr<BaseSprite> shown = GameServer::GetInstance().spriteProxy->GetSprite(watched.arrows.front());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->TableID(), tableId);
  EXPECT_NE(std::ranges::find(watched.toasts, said), watched.toasts.end())
      << "said: " << (watched.toasts.empty() ? std::string("nothing") : watched.toasts.back());
  game.Wait(2);
  EXPECT_EQ(PressedAt(*shown), "") << "where the Go left the view";
  if (const char* shots = std::getenv("FERN_SHOTS")) {
    game.Shot(std::filesystem::path(shots) / ("task_go_" + std::to_string(tableId) + ".png"));
  }
}

// A new player an hour in: the Market Bags still wait under the front shore's clouds, and the grain, mushrooms and
// little boxes that the meadow began with have all been merged or opened.
void AnHourIn(Playtest& game) {
  platform::Screen::SetWindowSize(1024, 640);
  game.Start();
  game.Wait(2);
  IslandPlayer(game).PutAwayPopups();
  ASSERT_EQ(LivingCountOf(kMarketBags), 0) << "the Market Bags are under the clouds";
  ASSERT_EQ(LivingCountOf(kWheatPatch), 1);
  for (const int gone : {20601, 21101, kLittleBox}) ASSERT_EQ(LivingCountOf(gone), 0);
}

// The daily tasks open from the start, with the window's own button.
std::filesystem::path DailyTasksOpen() {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(folder / "tables/table_system_open/tasks.csv", "id,OpenExpression\n105,0\n");
  platform::Files::Write(folder / "tables/table_baseconfig/tasks.csv",
                         "id,Parameter1\n121,2\n205,-1\n206,-1\n532,\"\"\n");
  return folder;
}

// Opens the daily window from its button, once what came up over the map is put away.
void OpenTheDailyWindow(Playtest& game) {
  IslandPlayer player(game);
  game.Wait(2);
  player.PutAwayPopups();
  ASSERT_TRUE(player.WaitOutCover("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask"));
  game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  game.WaitUntil("the daily window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
  game.Wait(1);
}

std::filesystem::path OneDailyTask(const std::string& row) {
  const std::filesystem::path folder = DailyTasksOpen();
  platform::Files::Write(folder / "tables/table_task_everyday/tasks.csv",
                         "id,Fixed,Sort,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,TaskTipsKey,BubbleTipsKey,"
                         "GuideType,GuideParabeizhu,TaskAwardType1,Num1,GuidePara\n"
                         "20001,1,99,10004,-1,-1,1,每日任务20001,每日任务20001,0,,-1,0,\n" +
                             row + "\n");
  return folder;
}

// A daily task's Go. "Merge Lv.1 Button Mushrooms 3 times" looks for the Market Bags, which are under the clouds:
// ripe wheat gives mushrooms too, and it is on the meadow.
TEST(TaskGoInPlay, ADailyTasksGoWhoseSourceIsUnderTheCloudsShowsAnotherSourceOnTheIsland) {
  Playtest game({.content = OneDailyTask("20010,1,1,9,1,21101,3,每日任务20010,每日任务20010,1,30301,1013,50,"
                                         "每日任务提示20010")});
  AnHourIn(game);
  OpenTheDailyWindow(game);
  Watched watched;
  game.Tap(
      "UIDailyTaskView/Panel/Img_Bg/DailytaskPanel/DailyTasks/Scroll View/Viewport/Content/Item0/Bg/BtnsPanel/btn_Go");
  game.Wait(1);
  EXPECT_FALSE(Open(UIDefine::UIDailyTaskView));
  ExpectTheGoShows(game, watched, kWheatPatch,
                   "No Market Bags on the island yet: this Wheat Patch gives Button Mushroom too.");
}

// A starter task's Go, with the same ask, on a day when the starter tasks are open beside the daily ones.
TEST(TaskGoInPlay, AStarterTasksGoWhoseSourceIsUnderTheCloudsShowsAnotherSourceOnTheIsland) {
  const std::filesystem::path content = DailyTasksOpen();
  platform::Files::Write(content / "tables/table_system_open/tasks.csv", "id,OpenExpression\n105,0\n218,0\n");
  platform::Files::Write(content / "tables/table_task_newbietask/tasks.csv",
                         "id,TaskSwPara1,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,TaskdecKey,TaskTipsKey,Focus,"
                         "FocusName,TaskAward1,TaskAwardAmount1,TaskAward2,TaskAwardAmount2\n"
                         "30001,1,9,1,21101,3,新手任务30002,新手任务说明30002,1,30301,1013,30,-1,-1\n");
  Playtest game({.content = content});
  AnHourIn(game);
  OpenTheDailyWindow(game);
  game.Tap("UIDailyTaskView/Panel/Img_Bg/ImgTitleBg/BtnsPanel/NewbietaskBtnPanel");
  game.Wait(0.5f);
  Watched watched;
  game.Tap(
      "UIDailyTaskView/Panel/Img_Bg/NewbieTaskPanel/TasksPanel/Scroll View/Viewport/Content/TaskItem30001/BtnsPanel/"
      "btn_Go");
  game.Wait(1);
  EXPECT_FALSE(Open(UIDefine::UIDailyTaskView));
  ExpectTheGoShows(game, watched, kWheatPatch,
                   "No Market Bags on the island yet: this Wheat Patch gives Button Mushroom too.");
}

// A star task's Go: "Merge Lv.1 Grain twice" looks for the Market Bags too, and a little box from the piggy bank,
// which holds grain now and then, stands on the meadow.
TEST(TaskGoInPlay, AStarTaskGoWhoseSourceIsUnderTheCloudsShowsAnotherSourceOnTheIsland) {
  constexpr int kGrainTask = 1008;
  Playtest game({.offline = true});
  AnHourIn(game);
  const auto box = Make<NormalArticleData>();
  box->SetDataValue(kLittleBox, GlobalGrid::ConvertCellToWorld(FreeRowStart(1)), true);
  GameServer::GetInstance().spriteProxy->AddNewSprite(box, false);
  GameServer::GetInstance().player->newHomeTaskControl->UnlockAllNewHomeTask(kGrainTask);
  IslandPlayer player(game);
  game.Wait(1);
  player.PutAwayPopups();
  game.Wait(2);
  game.Tap("UINewHomeTaskItemGateView/Panel/Left/Scroll View/Viewport/Content/TaskItem1008");
  game.WaitUntil("the task's details", [] { return Open("UINewHomeTaskItemMsgView"); }, 5);
  game.Wait(1);
  Watched watched;
  game.Tap("UINewHomeTaskItemMsgView/TaskMsg/btn_Find");
  game.Wait(1);
  ExpectTheGoShows(game, watched, kLittleBox, "No Market Bags on the island yet: this Little Box gives Grain too.");
}

}  // namespace
}  // namespace fern
