#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/levels/level_config.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "hud/hud_manager.h"
#include "map/asset/level_configuration.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "playtest/playtest.h"
#include "specials/drift_lane.h"
#include "tests/support/another_run.h"
#include "tests/support/island_player.h"

namespace fern {
namespace {

// How far the island's grid reaches from its middle, in cells, and the shores that open on it.
constexpr int kGridReach = 40;
constexpr int kShores = 10;

// Ground where an article may come to stand: healthy, polluted or on its way to health.
bool Ground(const MapTransfer& map, Cell cell) {
  for (const CellState state : {CellState::Normal, CellState::Infected, CellState::Serious, CellState::Curing,
                                CellState::Beleaguer, CellState::Embedded}) {
    if (map.IsState(cell, state)) return true;
  }
  return false;
}

// With every shore open, what the sea shows in front of the island (the boats, the whale, the rocks awash) stands in
// the water: none of it is drawn over a cell of ground, where an article put there would stand under it.
TEST(IslandSea, NothingOfTheSeaStandsOverTheGroundOfAnOpenShore) {
  Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
  game.Start();
  game.Wait(1);
  for (int shore = 1; shore <= kShores; ++shore) Notify(MSG_MAP_GROUP_UNLOCK, shore);
  game.Wait(2);
  const MapTransfer& map = *GameServer::GetInstance().mapProxy;
  const Ref<platform::Node> sea = platform::Scene::Find("Patch Root");
  ASSERT_TRUE(sea && sea->ChildCount() > 0) << "the island's sea is drawn";
  for (const auto& picture : sea->Children()) {
    // What lies behind the island is drawn beneath its ground, and hides nothing on it.
    for (const Ref<platform::SpriteRenderer>& renderer : picture->GetComponentsInChildren<platform::SpriteRenderer>()) {
      if (renderer->SortingLayerName() != "ArticleLayer") continue;
      const Rect drawn = renderer->Bounds();
      for (int x = -kGridReach; x <= kGridReach; ++x) {
        for (int y = -kGridReach; y <= kGridReach; ++y) {
          if (!Ground(map, {x, y})) continue;
          // Where an article's picture stands on the cell: a little above the middle of its diamond.
          const Vec3 middle = GlobalGrid::ConvertCellToWorld({x, y});
          EXPECT_FALSE(drawn.Contains(Vec2(middle.x, middle.y + 0.3f)))
              << picture->Name() << " stands over the ground of cell " << x << "," << y;
        }
      }
    }
  }
}

// The bottles drift from shore to shore along ways that the opening view shows clear of the buttons and panels over
// the map: neither passes under the task column at the left, with the three tasks that stand there once the front
// shore is open, nor under the buttons at the screen's corners, from 4:3 to 21:9.
TEST(IslandSea, TheBottlesDriftUnderNoButtonOfTheOpeningView) {
  constexpr int kBottle = 701;
  for (const Vec2 window : {Vec2(1024, 768), Vec2(1024, 640), Vec2(1920, 1080), Vec2(2520, 1080)}) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    const std::filesystem::path data = platform::Files::MakeTemporaryFolder();
    InAnotherRun([&] {
      Playtest game({.dataFolder = data});
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Start();
      game.Wait(1);
      Notify(MSG_MAP_GROUP_UNLOCK, 1);
      game.Wait(2);
      IslandPlayer player(game);
      player.PutAwayPopups();
      game.Wait(2);
      player.PutAwayPopups();
      game.Wait(1);
    });
    InAnotherRun([&] {
      Playtest game({.dataFolder = data});
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Start();
      game.Wait(3);
      IslandPlayer player(game);
      player.PutAwayPopups();
      game.Wait(1);
      const platform::Camera& camera = *platform::Camera::Main();
      const auto seen = [&](Vec3 world) { return Vec2(camera.WorldToScreenPoint(world)); };
      // A bottle's picture, about an article's size.
      const Vec2 size = glm::abs(seen(Vec3(1, 1, 0)) - seen(Vec3(0)));
      const std::vector<Rect> parts = HUDManager::GetInstance().ScreenParts();
      const Vec2 screen = platform::Screen::Size();
      int bottles = 0;
      for (const LevelEventData& event :
           GameServer::GetInstance().mapProxy->Logic().levelConfig->levelAsset->level.events) {
        if (event.eventType != MapEventType::GoneWithWind || event.articleId != kBottle) continue;
        ++bottles;
        EXPECT_EQ(DriftLane::Hidden(seen(event.startPosition), seen(event.endPosition), size, parts,
                                    {0, 0, screen.x, screen.y}, 200),
                  0)
            << "the bottle of event " << event.eventId << " passes under a button or panel";
      }
      EXPECT_EQ(bottles, 2);
    });
  }
}

}  // namespace
}  // namespace fern
