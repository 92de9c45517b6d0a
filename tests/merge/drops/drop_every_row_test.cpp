/*
 * Checks the drop that hands out every row of a drop id and of the ids that replace it on other
 * levels, whatever the rows' probabilities. Three made rows and one row of level changes are set
 * over the shipped tables, and the resulting entities are compared field by field.
 */
#include <gmock/gmock.h>

#include <vector>

#include "config/table_row.h"
#include "core/game_constants.h"
#include "merge/drops/drop_all_test.h"
#include "merge/drops/rolls/drop_data_probability.h"
#include "platform/app/random.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using testing::ElementsAre;

std::vector<int> Articles(const std::vector<DropEntityData>& list) {
  std::vector<int> ids;
  for (const DropEntityData& data : list) ids.push_back(data.tableId);
  return ids;
}

// Drop 70 stands in for itself on level 100 and is replaced by 71 on two levels and by 70 again on another; 71
// names a row that is not in the table.
void SetUpDrops() {
  LoadTables();
  SetRows("table_drop",
          "id,DropId,Respositories,Probability,ArticleId,ItemType,ProductMin,ProductMax,PlaceType,ArticleState,"
          "BubbleId,BubbleBigId,BubbleBollId\n"
          "a,70,1,1,20101,0,2,4,0,1,5,6,7\n"
          "b,70,2,0,0,1073741824,1,1,0,0,-1,-1,811\n"
          "c,71,1,1,20102,0,1,1,0,0,-1,-1,-1\n");
  SetRows("table_drop_change", "id,Level100,Level101,Level102,Level103\n70,0,71,71,70\n");
}

TEST(DropEveryRow, EachRowOfTheDropAndOfItsStandInsComesOnceWithoutChance) {
  SetUpDrops();
  // No row is chosen by chance, but the count still is: a roll near the top takes 2 to 4 up to 4.
  platform::Random::Script({0.99f});
  // The sprite, the kind and the cell all differ, so that a mix-up on their way into the entity
  // would show.
  const DropInputDropData input(4, 8, Cell(3, -2), 9, 11, 70);
  const std::vector<DropEntityData> list = DropAllTest().Drop(input);
  ASSERT_THAT(Articles(list), ElementsAre(20101, 0, 20102)) << "71 once, though two levels name it; 70 not twice";

  const DropEntityData& first = list[0];
  EXPECT_EQ(first.productCount, 4) << "the highest count is in reach";
  // The row itself says 0, so the kind has to come from the article's sprite row.
  EXPECT_EQ(first.dropItemType, TableRow("table_sprite", 20101).Long("Type", 0)) << "an article's own kind";
  EXPECT_EQ(first.sourceSpriteId, 4);
  EXPECT_EQ(first.sourceType, 8);
  EXPECT_EQ(first.sourcePosition, Cell(3, -2));
  EXPECT_EQ(first.articleState, 1);
  EXPECT_EQ(first.bubbleId, 5);
  EXPECT_EQ(first.bubbleBigId, 6);
  EXPECT_EQ(first.bubbleBollId, 7);
  EXPECT_EQ(list[1].dropItemType, GameConstants::GAMEOBJECT_AIR_BALLOON) << "no article: the row's kind";
  EXPECT_EQ(list[1].bubbleBollId, 811);
}

TEST(DropEveryRow, ADropWithoutRowsEndsTheListWithWhatWasMade) {
  SetUpDrops();
  // Now 70 is replaced by 72, which has no rows: its own two entries remain, and 20102 is missing
  // because nothing leads to 71 any more. An id with no rows at all gives an empty list.
  SetRows("table_drop_change", "id,Level101\n70,72\n");
  EXPECT_THAT(Articles(DropAllTest().Drop(DropInputDropData(-1, 1, Cell(0, 0), -1, -1, 70))), ElementsAre(20101, 0));
  EXPECT_TRUE(DropAllTest().Drop(DropInputDropData(-1, 1, Cell(0, 0), -1, -1, 424242)).empty());
}

}  // namespace
}  // namespace fern
