/*
 * Plays out the ways in which an article leaves others behind: by taps, by time, at the end of its
 * life, and from a store of pending drops that survives a restart. Most tests lay a table of
 * made-up droppers over the game's, put an article on the map, let game time pass and count what
 * lies there. The box test passes no tables and compares the counts before and after each tap
 * instead. Waits matter throughout, since the counts are read only after the game has had time to
 * act.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/drops/pending/drop_data_proxy.h"
#include "merge/normal_article.h"
#include "platform/app/files.h"
#include "sprites/base_sprite.h"
#include "sprites/data/base_sprite_data.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

// Droppers() spells these ids out again as digits in its table text, so a number changed here must
// change there too.
constexpr int kClicker = 29950;
constexpr int kPebble = 29951;
constexpr int kHen = 29952;
constexpr int kBloom = 29953;
constexpr int kSeed = 29954;

// Articles that drop on their own in the real game: one when tapped, one as time passes, one when its life ends.
MapSetup Droppers() {
  // Each least and greatest value is equal and each chance in use is 1, which makes the results
  // exact: drop 501 is one pebble, 502 one seed and 503 three pebbles. Pebbles and seeds drop
  // nothing themselves, so they can be counted without adding to the count.
  return {.rows = {
              {"table_sprite", "id\n29950\n29951\n29952\n29953\n29954"},
              {"table_article",
               "id,Image,ArticleFunction,ClickMin1,ClickMax1,ClickDropProbability1,ClickDropId1,ClickDieType1,"
               "ClickDeadDropProbability1,ClickDeadDrop1,TimeDropProbability1,TimeDropId1,TimeMin1,TimeMax1,"
               "SurvivalTimeMin,SurvivalTimeMax,SurvivalDropProbability,SurvivalTimeDropId\n"
               "29950,article_20101,1,3,3,1,501,1,1,502,0,-1,0,0,0,0,0,-1\n"
               "29951,article_20102,0,0,0,0,-1,0,0,-1,0,-1,0,0,0,0,0,-1\n"
               "29952,article_20201,2,0,0,0,-1,0,0,-1,1,501,5,5,0,0,0,-1\n"
               "29953,article_20103,8192,0,0,0,-1,0,0,-1,0,-1,0,0,10,10,1,502\n"
               "29954,article_20202,0,0,0,0,-1,0,0,-1,0,-1,0,0,0,0,0,-1"},
              {"table_drop",
               "id,DropId,RespositoriesPriority,ArticleId,RandomMin,RandomMax\n"
               "501,501,1,29951,1,1\n502,502,1,29954,1,1\n503,503,1,29951,3,3"},
          }};
}

TEST(DropsInPlay, EachTapDropsUntilTheArticleIsUsedUpAndLeavesItsLastDrop) {
  MapGame game(Droppers());
  game.Put(kClicker, {0, 0});
  game.Wait(0.5f);
  // Three taps, because ClickMin1 and ClickMax1 are both 3. Counting after each one shows that a
  // tap gives one pebble, not all three at the last.
  for (int tap = 1; tap <= 3; ++tap) {
    game.Tap(Cell(0, 0));
    game.Wait(1);
    EXPECT_EQ(game.CountOf(kPebble), tap);
  }
  game.Settle();
  EXPECT_EQ(game.CountOf(kClicker), 0);
  EXPECT_EQ(game.CountOf(kSeed), 1);
}

// A tap opens a gift box or a trunk: its gold once (the "+30" that rises over a gift box is what it pays), the golden
// trunk's diamonds once, and as many things besides, picked from its own list.
TEST(DropsInPlay, ABoxGivesItsGoldOnceAndItsThingsBesides) {
  // The things are picked at random from the list, so only their total is known beforehand, not
  // which of them come.
  struct Box {
    int article;
    int gold;
    int diamonds;
    int things;
    std::vector<int> from;
  };
  const Box boxes[] = {
      {20903, 30, 0, 2, {20703, 20302, 20602, 20802}},
      {20904, 80, 0, 3, {20703, 20403, 20502, 20802}},
      {20905, 200, 10, 3, {20704, 20803, 20503, 21003}},
  };
  MapGame game;
  const Cell at[] = {{-3, -2}, {0, 2}, {3, -2}};
  // All three boxes stand on the map before the first is opened; at[i] is the cell of boxes[i].
  for (size_t i = 0; i < std::size(boxes); ++i) game.Put(boxes[i].article, at[i]);
  game.Wait(0.5f);
  for (size_t i = 0; i < std::size(boxes); ++i) {
    const Box& box = boxes[i];
    SCOPED_TRACE(box.article);
    const auto things = [&] {
      int count = 0;
      for (const int thing : box.from) count += game.CountOf(thing);
      return count;
    };
    const int gold = game.Coins(GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT);
    const int diamonds = game.Coins(GameConstants::GAMEOBJECT_FIGURE_DIAMOND);
    // Counted afresh for each box, since the lists overlap: a 20703 left by the first box also
    // counts for the second, and must not pass for one of its three.
    const int before = things();
    game.Tap(at[i]);
    game.Wait(4);
    EXPECT_EQ(game.CountOf(box.article), 0) << "opened";
    EXPECT_EQ(game.Coins(GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), gold + box.gold);
    EXPECT_EQ(game.Coins(GameConstants::GAMEOBJECT_FIGURE_DIAMOND), diamonds + box.diamonds);
    EXPECT_EQ(things(), before + box.things);
  }
}

TEST(DropsInPlay, AHenLaysAsTimePassesAndWhileThePlayerIsAway) {
  MapGame game(Droppers());
  game.Put(kHen, {0, 0});
  game.Wait(5.5f);
  EXPECT_EQ(game.CountOf(kPebble), 1);
  // Half a second into its next interval, 22 seconds pass in slices of 5, 5, 5, 5 and 2: it is due at the start of
  // the last four, and then has 3 seconds to go.
  game.Away(22);
  game.Wait(1);
  EXPECT_EQ(game.CountOf(kPebble), 5);
  // With the second already waited this makes 3.5 seconds, past the 3 that were left but short of
  // another interval of 5, so exactly one more pebble comes.
  game.Wait(2.5f);
  EXPECT_EQ(game.CountOf(kPebble), 6);
}

TEST(DropsInPlay, ALifeThatEndsWhileThePlayerIsAwayLeavesItsDropOnce) {
  MapGame game(Droppers());
  game.Put(kBloom, {0, 0});
  game.Wait(0.5f);
  // Six times the bloom's life of 10 seconds, so a drop given again for each further stretch of
  // time away would show as more than one seed.
  game.Away(60);
  game.Settle();
  EXPECT_EQ(game.CountOf(kBloom), 0);
  EXPECT_EQ(game.CountOf(kSeed), 1);
}

TEST(DropsInPlay, PendingDropsOutliveTheRunAndAreNotRolledAgain) {
  using namespace GameConstants;
  MapSetup setup = Droppers();
  // Both games use this folder, which is how the second one finds what the first left.
  setup.dataFolder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game(setup);
    const int id = game.Put(kSeed, {0, 0})->SpriteID();
    GameServer::GetInstance().dropDataProxy->CreateArchive(id, ARTICLE_FUNCTION_LOP, 503, SPRITE_SOURCE_HUD_REAP);
    game.Wait(1);
  });
  MapGame game(setup);
  DropDataProxy& pending = *GameServer::GetInstance().dropDataProxy;
  // The id is read from the article again, as the one in the first run is local to it.
  const int id = game.ArticleAt({0, 0})->SpriteID();
  EXPECT_EQ(pending.Count(id, ARTICLE_FUNCTION_LOP, 503), 3);
  pending.Drop(id, ARTICLE_FUNCTION_LOP, 503, -1);
  game.Settle();
  EXPECT_EQ(game.CountOf(kPebble), 3);
  EXPECT_EQ(pending.Count(id, ARTICLE_FUNCTION_LOP, 503), 0);
  EXPECT_EQ(pending.CallDropTimes(id, ARTICLE_FUNCTION_LOP, 503), 1);
}

}  // namespace
}  // namespace fern
