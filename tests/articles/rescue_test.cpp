/*
 * Plays a cage, its key and its captive bird on a small map and follows one rescue from the key to
 * the freed bird. The tables come from the test itself, and the map moves on only through Wait,
 * Tap and Settle. A cage without a key is tried first and told to die before any key is put down,
 * so that the second half deals with one cage.
 */
#include <gmock/gmock.h>

#include "articles/messages.h"
#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/base_sprite.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kCage = 29985;
constexpr int kKey = 29986;
constexpr int kBird = 29987;

// A cage that a key opens, and the bird in it.
MapSetup Cages() {
  // The two links run by id: the cage's UnlockID 29986 is the key, and the bird's ShowID 29985 is
  // the cage. Columns without such a link hold -1.
  return {.rows = {
              {"table_sprite", "id\n29985\n29986\n29987"},
              {"table_article", Format("id,Image,ArticleFunction,UnlockID,ShowID\n"
                                       "29985,article_20103,{0},29986,-1\n"
                                       "29986,article_20101,0,-1,-1\n"
                                       "29987,article_20102,{1},-1,29985",
                                       ARTICLE_FUNCTION_RESCUE, ARTICLE_FUNCTION_BE_RESCUE)},
              // The freed bird tells its story.
              {"table_baseconfig", "id,Parameter1\n29987,990001"},
          }};
}

TEST(Rescue, TheKeyIsTakenOnceAndATapSetsTheCaptiveFree) {
  MapGame game(Cages());
  Object owner;
  Subscriptions heard;
  int rescued = 0;
  heard.Add(MSG_RESCUE, {&owner, [&](int tableId) { rescued += tableId == kCage; }});
  const auto lonely = game.Put(kCage, {0, 2}).Cast<NormalArticle>();
  game.Wait(0.5f);
  game.Tap(Cell(0, 2));
  game.Wait(0.5f);
  EXPECT_FALSE(lonely->ArticleData().rescueClick) << "without its key a cage stays shut";
  lonely->Dying();
  game.Wait(1);

  game.Put(kKey, {-2, 0});
  game.Put(kKey, {-3, 0});
  const auto cage = game.Put(kCage, {0, 0}).Cast<NormalArticle>();
  const auto bird = game.Put(kBird, {2, 0}).Cast<NormalArticle>();
  game.Wait(0.5f);
  EXPECT_FALSE(bird->ArticleData().beRescue);
  EXPECT_EQ(cage->ArticleData().rescueUseCount, 1) << "one key of two is taken";

  game.Tap(Cell(0, 0));
  game.Wait(0.2f);
  game.Tap(Cell(0, 0));
  EXPECT_TRUE(cage->ArticleData().rescueClick);
  // The click flag is set right after the taps, but the cage needs these seconds to go. Reading
  // the counts only now also gives a second announcement, from the second tap, the time to show
  // up.
  game.Wait(6);
  game.Settle();
  EXPECT_EQ(rescued, 1) << "the rescue is announced once";
  EXPECT_EQ(game.CountOf(kCage), 0) << "and the cage goes";
  EXPECT_TRUE(bird->ArticleData().beRescue);
}

}  // namespace
}  // namespace fern
