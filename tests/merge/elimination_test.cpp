/*
 * Checks which articles a drag would gather for a merge, and in what order. The tests set articles
 * on a 5 × 5 map, let Search ask for the group around the finger's cell, and compare the ids that
 * come back. Two of them also read mainSprite, the id that the search returns beside the list.
 */
#include "merge/pipeline/elimination.h"

#include <gmock/gmock.h>

#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "tests/merge/merge_fixture.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The finger is over (0, 0); the articles already stand on the map, the dragged one far off at (2, 2).
class EliminationTest : public MergeTest {
 protected:
  // Rows run from y = 2 down to y = -2 and columns from x = -2, so the i in the last row infects
  // (-2, -2).
  EliminationTest()
      : MergeTest("  g g g g g\n  g g g g g\n  g g g g g\n  g g g g g\n  i g g g g\n", "i state=Infected") {}

  int Drag(int tableId) { return Put(tableId, {2, 2})->SpriteID(); }
  int At(int tableId, Cell cell) { return Put(tableId, cell)->SpriteID(); }

  std::vector<int> Search(int dragged, Cell origin = {0, 0}, bool overlap = false) {
    // Both calls fill the same vector and the tests compare it whole, so an id left over from an
    // earlier search would fail them.
    mainSprite = overlap ? elimination.EliminateSpecially(*treasure, origin, dragged, candidates)
                         : elimination.Eliminate(*treasure, origin, dragged, candidates);
    return candidates;
  }

  Elimination elimination;
  std::vector<int> candidates;
  int mainSprite = -1;
};

TEST_F(EliminationTest, GathersTheDraggedOneFirstAndThenTheNeighboursInFloodOrder) {
  const int below = At(kSeedling, {0, -1});
  const int right = At(kSeedling, {1, 0});
  const int above = At(kSeedling, {0, 1});
  const int left = At(kSeedling, {-1, 0});
  const int farther = At(kSeedling, {-1, 1});  // reached from the one above, before the left one is tried
  At(kSprig, {1, 1});
  const int dragged = Drag(kSeedling);
  // From the finger's cell the order is above, left, right, below, and a find is followed before
  // the next side is tried. The sprig is of another kind and stays out.
  EXPECT_THAT(Search(dragged), ElementsAre(dragged, above, farther, left, right, below));
  EXPECT_EQ(mainSprite, dragged);
}

TEST_F(EliminationTest, ALikeArticleUnderTheFingerComesSecond) {
  const int left = At(kSeedling, {-1, 0});
  const int under = At(kSeedling, {0, 0});
  const int dragged = Drag(kSeedling);
  EXPECT_THAT(Search(dragged), ElementsAre(dragged, under, left));
}

TEST_F(EliminationTest, StopsAtAFixedTargetAndAtBadGround) {
  At(kSeedling, {-1, 0});
  At(kSeedling, {1, 0});
  At(kStone, {0, 0});
  const int dragged = Drag(kSeedling);
  EXPECT_THAT(Search(dragged), ElementsAre(dragged)) << "a target that never moves blocks the merge";

  At(kSeedling, {-1, -1});
  EXPECT_THAT(Search(dragged, {-2, -2}), IsEmpty()) << "the finger over an infected cell";
}

TEST_F(EliminationTest, DoesNotBridgeThroughTheDraggedArticlesOwnCell) {
  const int dragged = Put(kSeedling, {0, 0})->SpriteID();
  const int west = At(kSeedling, {-1, 0});
  At(kSeedling, {1, 0});
  // Reaching (1, 0) from (-1, 0) would lead through (0, 0), where the dragged article still
  // stands.
  EXPECT_THAT(Search(dragged, {-1, 1}), ElementsAre(dragged, west));
}

TEST_F(EliminationTest, AWildcardTakesTheKindOfWhatItIsDroppedOn) {
  const int wildcard = Drag(kWildcard);
  EXPECT_THAT(Search(wildcard), ElementsAre(wildcard)) << "on an empty cell";

  const int target = At(kAcorn, {0, 0});
  const int neighbour = At(kAcorn, {0, 1});
  At(kSeedling, {1, 0});
  EXPECT_THAT(Search(wildcard), ElementsAre(wildcard, target, neighbour));
  // The main one is the acorn under the finger here, not the dragged article.
  EXPECT_EQ(mainSprite, target);

  At(kWildcard, {-2, 2});
  EXPECT_THAT(Search(wildcard, {-2, 2}), ElementsAre(wildcard)) << "on another wildcard";
  At(kBead, {2, 0});
  EXPECT_THAT(Search(wildcard, {2, 0}), ElementsAre(wildcard)) << "on a member of a wild chain";
}

TEST_F(EliminationTest, ALargeArticleFloodsFromEveryCellItWouldCover) {
  const int above = At(kCrate, {-2, 1});  // over the footprint's upper left cell
  const int right = At(kCrate, {1, -2});  // beside its lower right cell, which is searched before the upper ones
  // A crate reaches right and up from its cell: dropped at (-1, -1) it would cover x and y from -1
  // to 0.
  const int dragged = Put(kCrate, {1, 1})->SpriteID();
  EXPECT_THAT(Search(dragged, {-1, -1}), ElementsAre(dragged, right, above));
}

TEST_F(EliminationTest, WithTheOverlapRuleOnlyADropOntoALikeArticleOrBadGroundCounts) {
  At(kSeedling, {-1, 0});
  At(kSeedling, {-1, 1});
  const int dragged = Drag(kSeedling);
  EXPECT_THAT(Search(dragged, {0, 0}, true), IsEmpty()) << "beside the group";
  EXPECT_THAT(Search(dragged, {-1, 0}, true), testing::SizeIs(3)) << "onto one of it";

  At(kSprig, {-2, -1});
  At(kSprig, {-2, -2});  // on the infected cell
  const int sprig = Put(kSprig, {2, 1})->SpriteID();
  // The finger's cell is empty and beside the group, so without the infected member the result
  // would be empty, as above.
  EXPECT_THAT(Search(sprig, {-1, -1}, true), testing::SizeIs(3)) << "a member stands on infected ground";
}

}  // namespace
}  // namespace fern
