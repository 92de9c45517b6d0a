#include <gtest/gtest.h>

#include "core/game_constants.h"
#include "map/global_grid.h"
#include "platform/draw/camera.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "tests/support/map_game.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kNet = 92301;
constexpr int kShears = 92302;
constexpr int kTurtle = 92303;
constexpr int kGoldCoin = 20702;

Vec2 OnScreen(Vec3 world) { return Vec2(platform::Camera::Main()->WorldToScreenPoint(world)); }

// A point in the world on the picture of what stands on the cell, from its middle upwards.
Vec3 OnPictureOf(Cell cell) {
  const Vec3 middle = GlobalGrid::ConvertCellToWorld(cell);
  for (int up = 0; up <= 15; ++up) {
    const Vec3 point = middle + Vec3(0, up * 0.1f, 0);
    const platform::Hit hit = platform::HitTest(OnScreen(point));
    if (!hit.isWidget && hit.node) return point;
  }
  ADD_FAILURE() << "nothing shows on " << cell.x << ", " << cell.y;
  return middle;
}

// A finger that reads a dialogue in a hurry: the tap-th tap of a burst on one spot, 0.15-0.3 s after the one before.
void TapInBurst(MapGame& game, Vec2 point, int tap) {
  platform::Input::Press(point);
  game.Frames(2);
  platform::Input::Release();
  game.Wait(0.15f + 0.05f * static_cast<float>(tap % 4));
}

// The freed turtle tells its story. The player taps through it on the spot where a coin lies beneath, and goes on
// tapping as the last line goes: those taps were meant for the dialogue and take nothing on the map. Once the finger
// has rested, a tap on the coin takes it.
TEST(DialogueBursts, TapsThatRunOnPastTheLastLineReachNothingBeneath) {
  MapGame game;
  game.Put(kNet, {0, 0});
  game.Put(kTurtle, {2, 0});
  game.Put(kGoldCoin, {-2, 1});
  game.Wait(1);
  game.Put(kShears, {-2, -2});
  game.Wait(2);
  game.Tap(Cell(0, 0));
  const Vec3 coin = OnPictureOf({-2, 1});
  game.WaitUntil("the turtle's story", [] { return IsOpen(UIDefine::UIDialogBoxView); }, 10);
  game.Wait(1);
  ASSERT_EQ(game.CountOf(kGoldCoin), 1);

  // The camera glides on while the turtle speaks; the finger stays on the coin.
  int tap = 0;
  for (; tap < 40 && IsOpen(UIDefine::UIDialogBoxView); ++tap) TapInBurst(game, OnScreen(coin), tap);
  ASSERT_FALSE(IsOpen(UIDefine::UIDialogBoxView)) << "the story ends after " << tap << " taps";
  for (const int last = tap + 5; tap < last; ++tap) TapInBurst(game, OnScreen(coin), tap);
  game.Wait(1);
  EXPECT_EQ(game.CountOf(kGoldCoin), 1) << "the burst that ended the story took the coin beneath";

  game.Tap(Cell(-2, 1));
  game.Wait(2);
  EXPECT_EQ(game.CountOf(kGoldCoin), 0) << "a tap of its own takes it";
}

}  // namespace
}  // namespace fern
