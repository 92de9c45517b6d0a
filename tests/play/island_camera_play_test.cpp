#include <gtest/gtest.h>

#include <optional>

#include "core/game_server.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"

namespace fern {
namespace {

MapTransfer& TheMap() { return *GameServer::GetInstance().mapProxy; }

Cell CellAt(Vec2 screen) { return MapTransfer::ConvertScreenToCell(screen); }

// A point near the middle of the screen with no article on it, over ground, clouds or sea, where a drag pans the view.
std::optional<Vec2> EmptyGround() {
  const Vec2 middle = platform::Screen::Size() / 2.0f;
  for (int ring = 0; ring < 6; ++ring) {
    for (const Vec2 step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(1, 1), Vec2(-1, -1)}) {
      const Vec2 point = middle + step * (60.0f * static_cast<float>(ring));
      const Cell cell = CellAt(point);
      if (!TheMap().IsState(cell, CellState::Normal) ||
          GameServer::GetInstance().treasureProxy->CanPlaceArticle(RectInt::At(cell, {1, 1})))
        return point;
    }
  }
  return std::nullopt;
}

// However far a player drags the new homeland towards any corner, the view comes back to rest over the island rather
// than over open sea.
TEST(IslandCameraInPlay, DraggingTowardsAnyCornerComesBackOverTheIsland) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec2 opening(camera->GetNode().Position());
  for (const Vec2 direction : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
    for (int drag = 0; drag < 12; ++drag) {
      const std::optional<Vec2> from = EmptyGround();
      if (!from) break;
      game.DragAt(*from, *from + direction * 300.0f);
      game.Wait(0.1f);
    }
    game.Wait(3);
    const Vec2 at(camera->GetNode().Position());
    EXPECT_GT(glm::distance(at, opening), 5.0f) << "the drags took the view far from where it opened";
    const Cell middle = CellAt(platform::Screen::Size() / 2.0f);
    const CellProxy* cell = TheMap().Logic().GetCell(middle);
    EXPECT_TRUE(cell && cell->State() != CellState::Null)
        << "after dragging towards " << direction.x << "," << direction.y << " the middle of the view is over "
        << middle.x << "," << middle.y;
  }
}

}  // namespace
}  // namespace fern
