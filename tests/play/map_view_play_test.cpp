/*
 * Moves the camera of a live map by finger and wheel and compares its position or orthographic
 * size before and after each gesture. The steps share one game and build on each other, so each
 * starts where the last one left the camera.
 */
#include <gtest/gtest.h>

#include "platform/draw/camera.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using platform::Camera;

TEST(MapViewInPlay, ADragOnTheGroundPansAFlickGlidesOnAndTheWheelZoomsBetweenTheLimits) {
  MapGame game;
  const Ref<Camera> camera = Camera::Main();
  const auto at = [&] { return Vec2(camera->GetNode().Position()); };
  const Vec2 before = at();
  game.DragAt({1000, 560}, {800, 560});
  const Vec2 dropped = at();
  EXPECT_GT(dropped.x, before.x) << "the ground follows the finger to the left";
  EXPECT_NEAR(dropped.y, before.y, 1e-3f);
  game.Frames(10);
  EXPECT_EQ(at(), dropped) << "a finger that rested before lifting leaves the map where it let go";

  // A flick: the finger lifts while it still moves.
  platform::Input::Press({1000, 560});
  game.Frames(2);
  // Steps of 40, 60 and 80 pixels in successive frames, with no rest before the release, leave the
  // finger with speed to glide on.
  for (const float x : {960.0f, 900.0f, 820.0f}) {
    platform::Input::Move({x, 560});
    game.Frames();
  }
  const Vec2 flicked = at();
  platform::Input::Release();
  game.Frames(10);
  const Vec2 glided = at();
  EXPECT_GT(glided.x, flicked.x) << "the camera glides on after the finger lifts";
  game.Frames(30);
  const Vec2 rested = at();
  game.Frames(10);
  EXPECT_EQ(at(), rested) << "and comes to rest";

  // The map opens nearer than the furthest view.
  const auto turn = [&](float notches) {
    // The size is read 20 frames after the turn, so that the zoom has time to settle. A smaller
    // size is a nearer view.
    platform::Input::TurnWheel({960, 540}, notches);
    game.Frames(20);
    return camera->orthographicSize;
  };
  const float opened = camera->orthographicSize;
  const float in = turn(1);
  EXPECT_LT(in, opened);
  const float further = turn(1);
  EXPECT_LT(further, in);
  EXPECT_GT(turn(-1), further) << "the other way zooms out";
  EXPECT_GT(turn(-3), opened) << "past where the map opened";
  // Far more notches than the range needs, so the result is the limit itself.
  EXPECT_FLOAT_EQ(turn(-20), 12) << "but no further than the whole island";
  EXPECT_FLOAT_EQ(turn(20), 2.5f) << "and no closer than the nearest view";
}

}  // namespace
}  // namespace fern
