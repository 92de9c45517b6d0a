#include <gtest/gtest.h>

#include <string>

#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "platform/app/files.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "playtest/playtest.h"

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
    for (const Ref<platform::SpriteRenderer>& renderer :
         picture->GetComponentsInChildren<platform::SpriteRenderer>()) {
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

}  // namespace
}  // namespace fern
