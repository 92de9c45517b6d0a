#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ads_analytics/messages.h"
#include "core/bus/game_notifycation.h"
#include "merge/drops/drop_entity_data.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

// Group 1 by home level: tiers at levels 1 (sub-group 1), 5 (2 and 3) and 10 (4). Group 2 by open cells: thresholds
// 200 (1), 400 (2 and 3) and 600 (4). Group 3: weights 1 and 1, then 0 and 1.
const MapSetup kAwards{
    .rows = {{"table_advertisement_award",
              "id,AdvertisementGroupID,ParameterType,RanGroupID,HomeLv,JudgeValue,Weight,ArticleType,Article,"
              "ProductMin,ProductMax\n"
              "1,1,1,1,1,0,1,1002,0,1,1\n"
              "2,1,1,2,5,0,1,1002,0,2,2\n"
              "3,1,1,3,5,0,1,1002,0,3,3\n"
              "4,1,1,4,10,0,1,1002,0,4,4\n"
              "5,2,2,1,0,200,1,1,20101,1,1\n"
              "6,2,2,2,0,400,1,1,20102,1,1\n"
              "7,2,2,3,0,400,1,1,20103,1,1\n"
              "8,2,2,4,0,600,1,1,20104,1,1\n"
              "9,3,1,1,0,0,1,1002,0,1,1\n"
              "10,3,1,1,0,0,1,1013,0,2,5\n"
              "11,3,1,2,0,0,0,1002,0,1,1\n"
              "12,3,1,2,0,0,1,1013,0,1,1\n"}}};

std::vector<DropEntityData> Offer(int group, int seed) {
  std::vector<DropEntityData> offered;
  Notify(MSG_ADVERTISEMENT_AWARD_DATA, group, seed,
         Action<std::vector<DropEntityData>>::Unowned([&](std::vector<DropEntityData> list) { offered = list; }));
  return offered;
}

// Both rows of weights 1 and 1 come up, a row of weight 0 never does, and counts span their whole range; the same seed
// always offers the same.
TEST(AdAwards, WeightsAndCountsAreDrawnFairlyAndASeedRepeatsItsOffer) {
  MapGame game(kAwards);
  std::set<int64_t> firsts;
  std::set<int> counts;
  for (int seed = 1; seed <= 200; ++seed) {
    const std::vector<DropEntityData> offer = Offer(3, seed);
    ASSERT_EQ(offer.size(), 2u);
    // A level group lists its tier from the top sub-group down.
    EXPECT_EQ(offer[0].dropItemType, 1013) << "a weight of 0 never wins";
    firsts.insert(offer[1].dropItemType);
    if (offer[1].dropItemType == 1013) counts.insert(offer[1].productCount);
    EXPECT_EQ(offer[1].articleState, 1) << "a currency drops through the map";
  }
  EXPECT_EQ(firsts, (std::set<int64_t>{1002, 1013}));
  EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5}));
  const std::vector<DropEntityData> once = Offer(3, 77);
  const std::vector<DropEntityData> again = Offer(3, 77);
  ASSERT_EQ(once.size(), again.size());
  for (size_t i = 0; i < once.size(); ++i) EXPECT_EQ(once[i].productCount, again[i].productCount);
  EXPECT_TRUE(Offer(99, 1).empty()) << "a group the table lacks offers nothing";
}

// A level group offers the tier of the largest threshold not above the player's level.
TEST(AdAwards, AnArticleOfferIsABubbleAtTheMailSpot) {
  MapGame game(kAwards);
  const std::vector<DropEntityData> offer = Offer(2, 5);
  ASSERT_EQ(offer.size(), 1u) << "the meadow's 81 cells reach the first tier";
  EXPECT_EQ(offer[0].tableId, 20101);
  for (const DropEntityData& good : offer) {
    EXPECT_EQ(good.articleState, 2);
    EXPECT_EQ(good.dropPlaceType, DropPlaceType::MAIL_BUBBLE);
    EXPECT_EQ(good.bubbleId, 1);
  }
  const std::vector<DropEntityData> byLevel = Offer(1, 5);
  ASSERT_EQ(byLevel.size(), 1u) << "a new player is at level 1";
  EXPECT_EQ(byLevel[0].productCount, 1);
}

}  // namespace
}  // namespace fern
