#include <gtest/gtest.h>

#include "core/bus/subscriptions.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "platform/draw/camera.h"
#include "sprites/base_sprite.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

constexpr int kPine = 60106;

// A tall tree stands in front of another and covers the middle of its cell. A finger on that middle touches the front
// tree, as drawn; a tap on the cell behind aims where its own tree shows, as a player would.
void TapBothTrees(bool frontFirst) {
  MapGame game;
  const Cell front(0, 0);
  const Cell behind(1, 1);
  game.Put(kPine, frontFirst ? front : behind);
  game.Put(kPine, frontFirst ? behind : front);
  game.Wait(1);

  Object owner;
  std::vector<Cell> held;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_GAME_CHOOSESPRITE_POSSESS, {&owner, [&](Ptr<BaseSprite> sprite) {
                                                      held.push_back(sprite->LogicPosition().coordinate.Data());
                                                    }});
  game.TapAt(Vec2(platform::Camera::Main()->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(behind))));
  game.Tap(front);  // lets it go
  game.Tap(behind);
  EXPECT_EQ(held, (std::vector<Cell>{front, behind}));
}

TEST(PickingOnTheMap, ATapOnTheCellBehindANewTallTreeTakesUpWhatStandsThere) { TapBothTrees(false); }
TEST(PickingOnTheMap, ATapOnTheCellBehindAnOldTallTreeTakesUpWhatStandsThere) { TapBothTrees(true); }

}  // namespace
}  // namespace fern
