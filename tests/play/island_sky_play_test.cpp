#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game_constants.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "playtest/playtest.h"
#include "tests/support/island_player.h"
#include "tests/support/map_queries.h"

namespace fern {
namespace {

using namespace GameConstants;

// What a merge of flowers brings now and then, and what the raft holds.
constexpr int kBalloonDrop = 4811;
constexpr int kRaftDrop = 7021;

// With FERN_SHOTS set, the player's first sight of each goes there as a picture.
void Shots(Playtest& game, IslandPlayer& player) {
  const char* folder = std::getenv("FERN_SHOTS");
  if (!folder || !*folder) return;
  player.sighted = [&game, folder](std::string_view what) {
    game.Shot(std::filesystem::path(folder) / ("island-" + std::string(what) + ".png"));
  };
}

void Drop(int dropId) { Notify(MSG_DROP, DropInputDropData(-1, SPRITE_SOURCE_MERGE, Cell(0, 0), -1, -1, dropId)); }

// A balloon comes in over the new homeland; the player taps it once it has sunk to rest, pays the two diamonds that the
// first balloons cost, and it lets its gift box down onto the island, once.
TEST(IslandSky, ABalloonFloatsInIsBoughtByATapAndLetsItsGiftBoxDown) {
  Playtest game;
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  Shots(game, player);
  Drop(kBalloonDrop);
  for (int step = 0; step < 20 && !player.balloonsBought; ++step) {
    game.Wait(0.5f);
    player.TapBalloon();
  }
  EXPECT_EQ(player.balloonsSeen, 1);
  EXPECT_EQ(player.balloonsLanded, 1);
  EXPECT_EQ(player.balloonsBought, 1);
  EXPECT_EQ(player.balloonDiamonds, 2);
  EXPECT_EQ(player.balloonsOpened, 1);
  EXPECT_EQ(player.balloonGifts, 1);
}

// The raft's chest lets go two super bubbles: each is shown in turn where it finds room, pops by itself into what it
// holds and floats off the screen.
TEST(IslandSky, TheRaftsSuperBubblesPopByThemselvesAndFloatOff) {
  Playtest game;
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  player.doesChores = false;
  Shots(game, player);
  const int boxes = CountOf(20903);
  const int coins = CountOf(20702);
  Drop(kRaftDrop);
  for (int step = 0; step < 30 && player.superBubblesGone < 2; ++step) {
    game.Wait(0.5f);
    player.WatchSuperBubbles();
  }
  EXPECT_EQ(player.superBubblesSeen, 2);
  EXPECT_EQ(player.superBubblesBorn, 2);
  EXPECT_EQ(player.superBubblesPopped, 2);
  EXPECT_EQ(player.superBubblesGone, 2);
  EXPECT_EQ(CountOf(20903), boxes + 1) << "a gift box";
  EXPECT_EQ(CountOf(20702), coins + 3) << "and three gold coins";
}

}  // namespace
}  // namespace fern
