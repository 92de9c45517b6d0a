#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tasks/task_model.h"
#include "tests/support/island_player.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kGrain = 20601;
constexpr int kMarketBags = 30301;
// "Merge Lv.1 Grain twice", whose Go leads to the Market Bags on the front shore.
constexpr int kGrainTask = 1008;
constexpr char kColumn[] = "UINewHomeTaskItemGateView/Panel/Left/Scroll View/Viewport/Content/TaskItem1008";
constexpr char kDetail[] = "UINewHomeTaskItemMsgView";

Ptr<TaskModel> GrainTask() {
  for (const Ptr<TaskModel>& task : GameServer::GetInstance().player->newHomeTaskControl->GetNewHomelandTasks())
    if (task->taskId == std::to_string(kGrainTask)) return task;
  return nullptr;
}

bool GrainTaskDone() {
  const Ptr<TaskModel> task = GrainTask();
  return !task || task->taskStuta == TaskStuta::Completed || task->taskStuta == TaskStuta::Received;
}

Vec2 OnScreen(Cell cell) {
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(cell)));
}

bool OnTheScreen(Vec2 point) {
  const Vec2 size = platform::Screen::Size();
  return point.x > 0 && point.y > 0 && point.x < size.x && point.y < size.y;
}

// What a finger that comes down on the article's cell takes: the article itself, or whatever stands over it there.
std::string PressedAt(const NormalArticle& article) {
  const Vec2 point = OnScreen(article.Coordinate());
  if (!OnTheScreen(point)) return "off the screen";
  const std::vector<platform::Hit> hits = platform::HitTestAll(point);
  if (hits.empty()) return "nothing";
  const Ref<platform::Node>& node = article.SpriteSceneObject();
  if (node && (hits.front().node == node || hits.front().node->IsChildOf(*node))) return "";
  return hits.front().node->Path();
}

std::vector<Ptr<NormalArticle>> Living(int tableId) {
  std::vector<Ptr<NormalArticle>> found;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle())
    if (article->TableID() == tableId && !article->MonitorDead()) found.push_back(article);
  return found;
}

bool Beside(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

// A free cell beside this one, on open ground and on the screen.
std::optional<Cell> FreeBeside(Cell cell) {
  const TreasureProxy& ground = *GameServer::GetInstance().treasureProxy;
  for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
    const Cell next{cell.x + step.x, cell.y + step.y};
    if (!ground.CanPlaceArticle(RectInt::At(next, {1, 1})) || !OnTheScreen(OnScreen(next))) continue;
    // Where nothing over the map would take the next press on it.
    const std::vector<platform::Hit> hits = platform::HitTestAll(OnScreen(next));
    if (std::ranges::none_of(
            hits, [](const platform::Hit& hit) { return hit.node->Path().find("/HUD_") != std::string::npos; }))
      return next;
  }
  return std::nullopt;
}

// A new player on the front shore meets "Merge Lv.1 Grain twice" and follows it by hand: its Go leads to the Market
// Bags, a tap on them drops grain beside them, and the grains, those that the shore began with among them, are
// dragged together in threes until the task is done. Every grain and the bags take the finger where they show:
// nothing that stands over the shore, as the fishing net's request for its shears, lies over them.
TEST(FrontShoreInPlay, TheGrainTaskIsDoneWhereItsGoLeadsByTapsAndDrags) {
  Playtest game({.offline = true});
  platform::Screen::SetWindowSize(1024, 640);
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  player.doesChores = false;
  Notify(MSG_MAP_GROUP_UNLOCK, 1);
  game.Wait(2);
  player.PutAwayPopups();
  GameServer::GetInstance().player->newHomeTaskControl->UnlockAllNewHomeTask(kGrainTask);
  game.Wait(1);
  player.PutAwayPopups();
  game.Wait(2);
  ASSERT_TRUE(GrainTask() && !GrainTaskDone()) << "the grain task is up";
  ASSERT_EQ(Living(kGrain).size(), 2U) << "the front shore begins with two grains";

  // The task's row in the column, and the Go in its details.
  game.Tap(kColumn);
  game.WaitUntil("the task's details", [] { return UIManager::GetInstance().PanelIsOpen(kDetail); }, 5);
  game.Wait(1);
  game.Tap(std::string(kDetail) + "/TaskMsg/btn_Find");
  game.Wait(3);
  const std::vector<Ptr<NormalArticle>> bags = Living(kMarketBags);
  ASSERT_EQ(bags.size(), 1U);
  ASSERT_EQ(PressedAt(*bags.front()), "") << "the Market Bags where the Go left the view";
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "grain_task_go.png");

  int taps = 0;
  int drags = 0;
  for (int move = 0; move < 60 && !GrainTaskDone(); ++move) {
    const std::vector<Ptr<NormalArticle>> grains = Living(kGrain);
    std::vector<Ptr<NormalArticle>> seen;
    for (const Ptr<NormalArticle>& grain : grains) {
      const std::string pressed = PressedAt(*grain);
      if (pressed == "off the screen") continue;
      EXPECT_EQ(pressed, "") << "the grain at " << grain->Coordinate().x << "," << grain->Coordinate().y;
      if (pressed.empty()) seen.push_back(grain);
    }
    if (testing::Test::HasFailure()) break;
    // Two side by side and a third dragged onto one of them.
    bool moved = false;
    for (size_t a = 0; a < seen.size() && !moved; ++a) {
      for (size_t b = 0; b < seen.size() && !moved; ++b) {
        if (a == b || !Beside(seen[a]->Coordinate(), seen[b]->Coordinate())) continue;
        for (size_t c = 0; c < seen.size() && !moved; ++c) {
          if (c == a || c == b || Beside(seen[c]->Coordinate(), seen[a]->Coordinate())) continue;
          game.DragAt(OnScreen(seen[c]->Coordinate()), OnScreen(seen[a]->Coordinate()));
          moved = true;
        }
      }
    }
    // Or two that lie apart brought together.
    for (size_t a = 0; a < seen.size() && !moved && seen.size() >= 3; ++a) {
      const std::optional<Cell> beside = FreeBeside(seen[a]->Coordinate());
      if (!beside) continue;
      const Ptr<NormalArticle>& other = seen[a == 0 ? 1 : 0];
      game.DragAt(OnScreen(other->Coordinate()), OnScreen(*beside));
      moved = true;
    }
    if (moved) {
      ++drags;
      game.Wait(1.5f);
      continue;
    }
    // Too few in sight: the bags give more.
    ASSERT_EQ(PressedAt(*bags.front()), "") << "the Market Bags";
    game.TapAt(OnScreen(bags.front()->Coordinate()));
    ++taps;
    game.Wait(1.5f);
  }
  EXPECT_TRUE(GrainTaskDone()) << "after " << taps << " taps on the bags and " << drags << " drags";
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "grain_task_done.png");
  game.Quit();
}

}  // namespace
}  // namespace fern
