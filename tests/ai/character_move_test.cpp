#include <gtest/gtest.h>

#include "ai/characters/angle_tools.h"
#include "ai/characters/parabola_move.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

using platform::Clock;

TEST(AngleTools, NamesEightWaysClockwiseFromUp) {
  const Vec3 up(0, 1, 0);
  const struct {
    Vec3 to;
    int direction;
  } cases[] = {{{0, 1, 0}, 1},  {{1, 1, 0}, 2},   {{1, 0, 0}, 3},  {{1, -1, 0}, 4},
               {{0, -1, 0}, 5}, {{-1, -1, 0}, 6}, {{-1, 0, 0}, 7}, {{-1, 1, 0}, 8}};
  for (const auto& c : cases) {
    EXPECT_EQ(AngleTools::RenovationMoveDirection(up, c.to), c.direction) << c.to.x << "," << c.to.y;
  }
  EXPECT_FLOAT_EQ(AngleTools::RenovationMoveAngle(up, {1, 0, 0}), 90);
}

// A hop to the right lands on its target when its time is up, having bulged up the screen half-way.
TEST(ParabolaMove, LandsOnTheTargetAfterBulgingUpTheScreen) {
  Clock::UseManual(1'800'000'000'000);
  ParabolaMove hop;
  hop.Init({0, 0, 0}, {2, 0, 0}, 4, 1);
  EXPECT_FLOAT_EQ(hop.TotalTime(), 0.5f);
  hop.Start();
  float highest = 0;
  Vec3 at{0};
  for (int frame = 0; frame < 30; ++frame) {
    Clock::Advance(1.0 / 30);
    Clock::BeginFrame();
    at = hop.Update();
    highest = std::max(highest, at.y);
  }
  EXPECT_NEAR(at.x, 2, 1e-4);
  EXPECT_NEAR(at.y, 0, 1e-4);
  EXPECT_GT(highest, 0.02f);

  // A hop of no length lands at once instead of dividing by nothing.
  hop.Init({1, 1, 0}, {1, 1, 0}, 4, 1);
  hop.Start();
  at = hop.Update();
  EXPECT_FLOAT_EQ(at.x, 1);
  EXPECT_FLOAT_EQ(at.y, 1);
}

}  // namespace
}  // namespace fern
