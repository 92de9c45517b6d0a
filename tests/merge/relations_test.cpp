/*
 * Checks how chains order their members and how a group picks the chain to drop from what the
 * player owns. The fixture hands its rows to the base, and Own then adds members one at a time, so
 * each expectation depends on the calls before it in its test.
 */
#include <gmock/gmock.h>

#include "illustration/illustration_runtime_controller.h"
#include "merge/relations/chain_relation.h"
#include "merge/relations/group_relation.h"
#include "tests/merge/merge_fixture.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two groups of three chains of two members each: group 28 drops the best complete chain between new ones, group 29
// the next new one. The members of chain 291 are written out of order.
const Rows kGroups = {
    {"table_sprite", "id\n29112\n29111\n29121\n29122\n29131\n29132\n28111\n28112\n28121\n28122\n28131\n28132"},
    {"table_merge",
     "id,ChainGroupID,ChainNumber\n29112,291,2\n29111,291,1\n29121,292,1\n29122,292,2\n29131,293,1\n29132,293,2\n"
     "28111,281,1\n28112,281,2\n28121,282,1\n28122,282,2\n28131,283,1\n28132,283,2"},
    {"table_encyclopaedia",
     "id,MergeGroupID,MergeGroupNum,Filtrate\n293,29,3,1\n291,29,1,1\n292,29,2,1\n281,28,1,2\n282,28,2,2\n283,28,3,2"},
};

class ChainRelationsTest : public MergeTest {
 protected:
  ChainRelationsTest() : MergeTest({}, {}, kGroups) {}

  void Own(int tableId) { IllustrationRuntimeController::Get().TryAddIllustration(tableId, Vec3(0)); }
};

TEST_F(ChainRelationsTest, AChainListsItsMembersByTheirNumbers) {
  const ChainRelation& chains = ChainRelation::Get();
  ASSERT_TRUE(chains.TryGetChain(291));
  EXPECT_THAT(*chains.TryGetChain(291), ElementsAre(29111, 29112));
  EXPECT_EQ(chains.GetMinIDInChain(291), 29111);
  EXPECT_EQ(chains.GetMaxIDInChain(291), 29112);
  EXPECT_EQ(chains.GetCountInChain(291), 2);
  // An unknown chain gives no list, -1 as its highest member and 0 as its count.
  EXPECT_FALSE(chains.TryGetChain(-1));
  EXPECT_EQ(chains.GetMaxIDInChain(77), -1);
  EXPECT_EQ(chains.GetCountInChain(77), 0);
}

TEST_F(ChainRelationsTest, AGroupOfNewChainsDropsTheNextOneUntilAllAreOwned) {
  GroupRelation& groups = GroupRelation::Get();
  // This has to come before the drop query. The order here is that of the rows, while the same
  // call at the end of the test gives 291, 292, 293.
  EXPECT_THAT(groups.GetAllChainsInGroup(29), ElementsAre(293, 291, 292)) << "in table order, before any query";
  EXPECT_THAT(groups.GetDropChainsInGroup(29), ElementsAre(291));
  // One of the two members of 292 is now owned, which puts it ahead of 291, where none is.
  Own(29121);
  EXPECT_THAT(groups.GetDropChainsInGroup(29), ElementsAre(292)) << "the one partly owned";
  // This completes 291 and 292 but leaves 293 with one member of two, so the group is not yet
  // achieved.
  for (const int id : {29111, 29112, 29122, 29131}) Own(id);
  EXPECT_FALSE(groups.IsAllAchieveInGroup(29));
  Own(29132);
  EXPECT_TRUE(groups.IsAllAchieveInGroup(29));
  EXPECT_THAT(groups.GetDropChainsInGroup(29), ElementsAre(293)) << "all owned: the highest";
  EXPECT_THAT(groups.GetAllChainsInGroup(29), ElementsAre(291, 292, 293));
}

TEST_F(ChainRelationsTest, AGroupOfTheSecondKindDropsTheBestCompleteChainBetweenNewOnes) {
  GroupRelation& groups = GroupRelation::Get();
  // Chains 281 and 282 are complete and 283 is new, so 282 is the higher of the complete ones.
  for (const int id : {28111, 28112, 28121, 28122}) Own(id);
  EXPECT_THAT(groups.GetDropChainsInGroup(28), ElementsAre(282));
  EXPECT_THAT(groups.GetDropChainsInGroup(27), IsEmpty());
  // A group without rows does not count as achieved, although it has no chain left to own.
  EXPECT_FALSE(groups.IsAllAchieveInGroup(27));
}

}  // namespace
}  // namespace fern
