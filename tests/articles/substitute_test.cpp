/*
 * Checks how one article turns into another by the rows of a replacement table, with the tables
 * written by the test. One test lets the change happen by itself as time passes; the other catches
 * the offered change as a message and confirms it by hand. Both end by counting articles over the
 * whole map, which would reveal a tree made twice.
 */
#include <gmock/gmock.h>

#include "articles/functions/na_substitute_function.h"
#include "articles/messages.h"
#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kSapling = 29995;
constexpr int kTree = 29996;
constexpr int kBush = 29997;

// A sapling that becomes a tree from home level 1, at once or once the player taps it; and a bush with no row for
// this map.
MapSetup Substitutes(int mode) {
  // Mode 1 writes the tree's id into LvArticleId of the sapling's row, and another mode writes -1
  // there. The bush's row names the tree in both modes, but its Position is 777 where the
  // sapling's is -1.
  return {.rows = {
              {"table_sprite", "id\n29995\n29996\n29997"},
              {"table_article", Format("id,Image,ArticleFunction\n29995,article_20101,{0}\n29996,article_20103,0\n"
                                       "29997,article_20102,{0}",
                                       ARTICLE_FUNCTION_SUBSTITUTE)},
              {"table_article_replace",
               Format("id,ArticleId,Position,LvMin,LvArticleId,ChainGroupID,ChainArticleId,ChainMode\n"
                      "1,29995,-1,0,{0},-1,-1,1\n2,29997,777,0,29996,-1,-1,1",
                      mode == 1 ? "29996" : "-1")},
          }};
}

TEST(Substitute, AHomeLevelRuleTurnsTheArticleIntoItsNewFormAtOnce) {
  MapGame game(Substitutes(1));
  game.Put(kSapling, {0, 0});
  game.Put(kBush, {2, 0});
  game.Wait(1);
  game.Settle();
  EXPECT_EQ(game.TableIdAt({0, 0}), kTree);
  EXPECT_EQ(game.TableIdAt({2, 0}), kBush) << "a row of another map changes nothing";
  EXPECT_EQ(game.CountOf(kTree), 1);
}

// In spring the sapling offers to become a tree, and waits for the player.
TEST(Substitute, AShownFormWaitsForTheTapAndIsLeftOnceWhateverTheTaps) {
  MapSetup setup = Substitutes(0);
  // This replaces the whole table, so the level rows of the sapling and the bush are gone and the
  // tree is named only under Season2.
  setup.rows["table_article_replace"] =
      "id,ArticleId,Position,Season0,Season1,Season2,Season3,SeasonMode\n1,29995,-1,-1,-1,29996,-1,2";
  setup.rows["table_baseconfig"] = "id,Parameter1,Parameter2\n2001,2,-1";
  MapGame game(setup);
  Object owner;
  Subscriptions heard;
  std::vector<int> shown;
  Action<> confirm;
  // The handler keeps the confirming action instead of calling it, so the test decides when the
  // tap comes. Each offer is recorded, so a repeated one within the first second would fail
  // ElementsAre.
  heard.Add(MSG_SPRITE_CAN_SUBSTITUTE, {&owner, [&](int, int target, Action<> yes) {
                                          shown.push_back(target);
                                          confirm = yes;
                                        }});
  game.Put(kSapling, {0, 0});
  game.Wait(1);
  ASSERT_THAT(shown, testing::ElementsAre(kTree));
  EXPECT_EQ(game.TableIdAt({0, 0}), kSapling) << "nothing happens before the tap";
  confirm();
  confirm();
  game.Wait(1);
  game.Settle();
  EXPECT_EQ(game.CountOf(kTree), 1);
  EXPECT_EQ(game.CountOf(kSapling), 0);
}

}  // namespace
}  // namespace fern
