/*
 * Fills a small meadow with five kinds of article and checks that a hundred updates of their trees
 * allocate nothing. The table rows give three of the kinds their functions, and the random seed is
 * fixed before they are set. Two seconds are played first, so that starting up is not counted.
 */
#include <gtest/gtest.h>

#include "core/game_constants.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "platform/app/random.h"
#include "tests/merge/drops/drop_map.h"
#include "tests/support/allocations.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;

// Every article of a meadow runs the article tree that the game ships, with the branches of its functions.
class TreesOnMap : public DropMapTest {
 protected:
  TreesOnMap() {
    platform::Random::Seed(3);
    SetRows("table_sprite", "id\n29960\n29961\n29962");
    SetRows("table_article",
            "id,ArticleFunction,ClickMin1,ClickMax1,ClickDropProbability1,ClickDropId1,TimeDropProbability1,"
            "TimeDropId1,TimeMin1,TimeMax1,SurvivalTimeMin,SurvivalTimeMax\n"
            "29960,1,50,50,0,-1,0,-1,0,0,0,0\n"
            "29961,2,0,0,0,-1,0,-1,500,500,0,0\n"
            "29962,8192,0,0,0,-1,0,-1,0,0,900,900");
  }
};

TEST_F(TreesOnMap, EveryArticlesTreeTicksWithoutAllocating) {
  const int kinds[] = {kSeedling, 29960, 29961, kAcorn, 29962};
  int placed = 0;
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 5; ++y) {
      // The kind moves on only when an article is placed, so blocked cells skip no kind and five
      // placements cover all five.
      if (treasure->CanPlaceArticle(RectInt::At({x, y}, {1, 1}))) Put(kinds[placed++ % 5], {x, y});
    }
  }
  ASSERT_GE(placed, 5);
  StepSeconds(2);

  const AllocationCount count;
  for (int frame = 0; frame < 100; ++frame) trees.Update();
  EXPECT_EQ(count.Made(), 0u);
}

}  // namespace
}  // namespace fern
