/*
 * Runs BubbleDelTool::RemoveExcess on small hand-built saves and checks which bubbles and items
 * stay in the list. Bubbles are built from tuples of kind, table id and count, and read back the
 * same way, so an expectation can be compared directly with its input. The cases cover equal items
 * in one bubble, equal bubbles in one save, and bubbles that must not be touched.
 */
#include "specials/bubbles/bubble_del_tool.h"

#include <gmock/gmock.h>

#include <tuple>
#include <vector>

#include "core/game_constants.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"

namespace fern {
namespace {

using namespace GameConstants;
using Item = std::tuple<int64_t, int, int>;  // kind, table id, count

// The defaults build a bubble that takes part in the duplicate check. The last three SetData
// arguments are the same for every item, so items differ only in their tuple.
Ptr<BubbleSpriteData> Bubble(const std::vector<Item>& items, bool normal = true, int dropId = -1) {
  const Ptr<BubbleSpriteData> bubble = Make<BubbleSpriteData>();
  bubble->Normal = normal;
  bubble->DropId = dropId;
  for (const auto& [kind, id, count] : items) {
    const Ptr<BubbleItemData> item = Make<BubbleItemData>();
    item->SetData(kind, id, count, 1, -1, 0);
    bubble->AddData(item);
  }
  return bubble;
}

std::vector<Item> ItemsOf(const BubbleSpriteData& bubble) {
  std::vector<Item> items;
  for (const auto& item : bubble.ItemDataList) items.emplace_back(item->ItemType, item->ArticleId, item->ProductCount);
  return items;
}

TEST(BubbleDelTool, KeepsOneOfEqualItemsWithCountsCappedAtTen) {
  SpriteArchiveData save;
  // The cap has to come before the comparison: 12 becomes 10 and then equals its neighbour. Kind
  // 1000 with id 0 still merges, since one of the two being set is enough.
  save.BubbleDataList.push_back(Bubble({{1, 101, 12}, {1, 101, 10}, {1000, 0, 5}, {1000, 0, 5}, {0, 0, 3}, {0, 0, 3}}));
  BubbleDelTool::RemoveExcess(save);
  ASSERT_EQ(save.BubbleDataList.size(), 1u);
  // Items without a kind or an id are left alone.
  EXPECT_THAT(ItemsOf(*save.BubbleDataList[0]),
              testing::ElementsAre(Item{1, 101, 10}, Item{1000, 0, 5}, Item{0, 0, 3}, Item{0, 0, 3}));
}

TEST(BubbleDelTool, OfEqualBubblesOnlyTheLastStays) {
  SpriteArchiveData save;
  const auto first = Bubble({{1, 101, 1}, {1, 102, 2}});
  // The same items in another order make a different bubble, so this one stays.
  const auto other = Bubble({{1, 102, 2}, {1, 101, 1}});
  const auto last = Bubble({{1, 101, 1}, {1, 102, 2}});
  save.BubbleDataList = {first, other, last};
  BubbleDelTool::RemoveExcess(save);
  EXPECT_THAT(save.BubbleDataList, testing::ElementsAre(other, last));
}

// Written one after another, (1, 2, 1) and (1, 3, 1) would read the same as (1, 2113, 1).
TEST(BubbleDelTool, BubblesWhoseNumbersOnlyReadAlikeAreDifferent) {
  // Run together, both bubbles give 121131.
  SpriteArchiveData save;
  const auto two = Bubble({{1, 2, 1}, {1, 3, 1}});
  const auto one = Bubble({{1, 2113, 1}});
  save.BubbleDataList = {two, one};
  BubbleDelTool::RemoveExcess(save);
  EXPECT_THAT(save.BubbleDataList, testing::ElementsAre(two, one));
}

TEST(BubbleDelTool, LeavesSpecialPendingAndPoppedAloneInTheirOwnWay) {
  SpriteArchiveData save;
  // Its two equal items must survive too, as the size check at the end shows.
  const auto special = Bubble({{1, 101, 1}, {1, 101, 1}}, false);
  // Same items as the plain bubble after it; only the drop id keeps it from being removed as the
  // earlier duplicate.
  const auto pending = Bubble({{1, 101, 1}}, true, 501);
  const auto plain = Bubble({{1, 101, 1}});
  save.BubbleDataList = {special, pending, plain};
  BubbleDelTool::RemoveExcess(save);
  EXPECT_THAT(save.BubbleDataList, testing::ElementsAre(special, pending, plain));
  EXPECT_EQ(special->ItemDataList.size(), 2u);
}

}  // namespace
}  // namespace fern
