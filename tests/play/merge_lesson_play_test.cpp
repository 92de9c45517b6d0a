#include <gtest/gtest.h>

#include <vector>

#include "core/game_constants.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

constexpr int kSeedling = 20101;
constexpr int kSprig = 20102;

// What the lesson teaches, played by finger on a bare meadow with a new player's settings: a third seedling put down
// beside two that touch, on any side or at any corner, only stands there; dropped onto either of the two, the three
// merge; dropped onto one of two that meet only at a corner, it pushes that one aside and nothing merges.
TEST(MergeLesson, OnlyAThirdDroppedOntoTwoThatTouchMerges) {
  struct Case {
    const char* what;
    Cell other;  // the second of the two, beside the first at (0, 0)
    Cell dropAt;
    bool merges;
  };
  const std::vector<Case> cases = {
      {"beside, past the first", {1, 0}, {-1, 0}, false},
      {"beside, past the second", {1, 0}, {2, 0}, false},
      {"beside, over the first", {1, 0}, {0, 1}, false},
      {"beside, under the first", {1, 0}, {0, -1}, false},
      {"at a corner, up and back", {1, 0}, {-1, 1}, false},
      {"at a corner, down and back", {1, 0}, {-1, -1}, false},
      {"at a corner, up and on", {1, 0}, {2, 1}, false},
      {"at a corner, down and on", {1, 0}, {2, -1}, false},
      {"onto the first", {1, 0}, {0, 0}, true},
      {"onto the second", {1, 0}, {1, 0}, true},
      {"onto one of two that meet at a corner", {1, 1}, {0, 0}, false},
  };
  for (const Case& c : cases) {
    InAnotherRun([&c] {
      SCOPED_TRACE(c.what);
      MapGame game;
      const Cell lone{-3, -3};
      for (const Cell cell : {Cell(0, 0), c.other, lone}) game.Put(kSeedling, cell);
      ASSERT_TRUE(GameConstants::OVERLAP()) << "a new player's setting";
      game.Wait(2);
      game.Drag(lone, c.dropAt);
      game.Settle();
      EXPECT_EQ(game.CountOf(kSprig), c.merges ? 1 : 0);
      EXPECT_EQ(game.CountOf(kSeedling), c.merges ? 0 : 3) << "nothing is lost";
      if (!c.merges) EXPECT_EQ(game.TableIdAt(c.dropAt), kSeedling) << "it stands where it was let go";
    });
  }
}

}  // namespace
}  // namespace fern
