#include <gtest/gtest.h>

#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "merge/pipeline/merge_system.h"
#include "tests/merge/merge_fixture.h"
#include "tests/support/allocations.h"

namespace fern {
namespace {

TEST_F(MergeTest, ADragMoveAllocatesNothingOnceTheSearchIsWarm) {
  for (const Cell cell : {Cell(-1, 0), Cell(0, 1), Cell(-1, 1), Cell(1, 0)}) Put(kSeedling, cell);
  const int dragged = Put(kSeedling, {2, 2})->SpriteID();
  MergeSystem quiet;  // no listeners: what they do with the result is their own affair
  const auto Moves = [&] {
    for (const Cell cell : {Cell(0, 0), Cell(1, 1), Cell(-2, -2), Cell(0, 0)}) {
      quiet.RetrievalMerge(*treasure, cell, dragged, 0, {}, true);
      quiet.Update(*treasure);
    }
  };
  Moves();
  const AllocationCount count;
  Moves();
  EXPECT_EQ(count.Made(), 0u);
}

// However many seedlings stand on a map, their row is parsed once.
TEST_F(MergeTest, ArticlesOfOneKindShareTheRowParsedForIt) {
  const Ptr<NormalArticle> first = Put(kSeedling, {0, 0});
  const Ptr<NormalArticle> second = Put(kSeedling, {2, 2});
  const Ptr<NormalArticle> acorn = Put(kAcorn, {-2, -2});
  EXPECT_EQ(&first->TableData(), &second->TableData());
  EXPECT_NE(&first->TableData(), &acorn->TableData());
}

}  // namespace
}  // namespace fern
