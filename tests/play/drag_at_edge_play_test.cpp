#include <gtest/gtest.h>

#include <optional>

#include "base/numbers.h"
#include "core/game_server.h"
#include "map/cell_proxy.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using platform::Input;

constexpr int kSeedling = 20101;

Vec2 CameraAt() { return Vec2(platform::Camera::Main()->GetNode().Position()); }

Vec2 ScreenAt(const BaseSprite& sprite) {
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(sprite.Position()));
}

// A free cell of the island near the middle of the screen, where an article can be put and picked up.
std::optional<Cell> FreeCellNearTheMiddle() {
  const Cell middle = MapTransfer::ConvertScreenToCell(platform::Screen::Size() / 2.0f);
  const MapTransfer& map = *GameServer::GetInstance().mapProxy;
  for (int ring = 0; ring < 6; ++ring) {
    for (int dx = -ring; dx <= ring; ++dx) {
      for (int dy = -ring; dy <= ring; ++dy) {
        const Cell cell = middle + Cell(dx, dy);
        if (map.IsState(cell, CellState::Normal) &&
            GameServer::GetInstance().treasureProxy->CanPlaceArticle(RectInt::At(cell, {1, 1})))
          return cell;
      }
    }
  }
  return std::nullopt;
}

// A player carries an article to the left edge of the screen, so that the view scrolls towards it, and holds it there.
class DragAtTheScreensEdge : public testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.Wait(2);
    const std::optional<Cell> cell = FreeCellNearTheMiddle();
    ASSERT_TRUE(cell) << "no free ground near the middle of the view";
    carried = game.Put(kSeedling, *cell);
    game.Frames(2);
    const Vec2 from = ScreenAt(*carried);
    edge = Vec2(8, from.y);
    Input::Press(from);
    game.Frames(4);
    for (int frame = 1; frame <= 10; ++frame) {
      Input::Move(Lerp(from, edge, static_cast<float>(frame) / 10));
      game.Frames();
    }
    const Vec2 reached = CameraAt();
    game.Frames(5);
    ASSERT_LT(CameraAt().x, reached.x - 0.1f) << "the finger holds the article at the left edge and the view scrolls";
  }

  Playtest game;
  Ptr<BaseSprite> carried;
  Vec2 edge{0};
};

// The article is taken away under the finger (a bottle that drifts off, a bubble that pops) in the same moment as
// the finger lifts, or a little before: the view stops where it is, and neither scrolls nor glides on.
TEST_F(DragAtTheScreensEdge, TheViewStopsWhenTheFingerLiftsThoughWhatItCarriedWasTakenAway) {
  GameServer::GetInstance().spriteProxy->RemoveSprite(carried->SpriteID(), false);
  Input::Release();
  game.Frames();
  const Vec2 lifted = CameraAt();
  game.Frames(30);
  EXPECT_LT(glm::distance(CameraAt(), lifted), 1e-3f) << "the view moved on after the finger lifted";
}

TEST_F(DragAtTheScreensEdge, TheViewStopsWhenWhatTheFingerCarriedIsTakenAwayAndStaysWhenItLifts) {
  GameServer::GetInstance().spriteProxy->RemoveSprite(carried->SpriteID(), false);
  game.Frames(2);
  const Vec2 taken = CameraAt();
  game.Frames(10);
  EXPECT_LT(glm::distance(CameraAt(), taken), 1e-3f) << "the view scrolled on with nothing carried";
  Input::Release();
  game.Frames(30);
  EXPECT_LT(glm::distance(CameraAt(), taken), 1e-3f) << "the view moved on after the finger lifted";
}

}  // namespace
}  // namespace fern
