/*
 * These tests drive the permanent packs of the shop through a start, purchases and pop-ups, and
 * check which packs show on a map. The group and pack rows live in the shared UISystemShopControl,
 * while the player's saved times and layer live in a SystemShopProxy that each test of the fixture
 * makes anew. No test waits: time passes by moving a saved start time back before the next call.
 * The last test uses UIPermanentThreePacksData on its own, first with two small groups and then
 * with the shipped tables.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/time/time_helper.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_permanent_three_packs_data.h"
#include "packs/ui_system_shop_control.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using Ids = std::vector<int>;

constexpr int kLayer = 3;
constexpr int kMap = 9998;

// One group for layers 0 and 3 on the new homeland: packs 1 (taken off once bought), 2 and 3; buying 2 takes 1 off and
// puts 4 on for 100 s.
struct PermanentPacks : ::testing::Test {
  void SetUp() override {
    UISystemShopControl& control = UISystemShopControl::GetInstance();
    // The control is a singleton that outlives each test, so the account is changed before the
    // rows and the layer are set.
    control.ChangeUser();
    UIPermanentThreePacksData& groups = control.UIPermanentThreePacksData();
    // The replacement list is the whole list shown while the cool-down runs, not a set of
    // additions, so 2 and 3 must stand in it again to stay on.
    groups.Add({.giftPackGroupID = 1,
                .rankIDs = {0, kLayer},
                .showLevelIDs = {kMap},
                .giftPackIDs = {1, 2, 3},
                .replaceGiftPackIDs = {2, 3, 4},
                .triggerReplaceAction_PackIDs = {2},
                .replaceCD = 100});
    for (const int id : {1, 2, 3, 4}) {
      UISystemShopTableData row;
      row.systemID = id;
      row.HideOrNotAfterPurchased = id == 1;
      control.SystemShopData().Add(row);
    }
    // The layer is set twice because the groups choose theirs by their own copy, while SystemStart
    // goes by the proxy's.
    groups.SetUserRank(kLayer);
    store.CurrentUserRank = kLayer;
  }

  SystemShop_PermanentThreePacks& Packs() { return *store.systemShop_PermanentThreePacks; }
  PermanentThreePacksData& Data() { return Packs().Data(); }
  Ids Showing() { return Packs().GetShowingPackIDs(kMap); }
  // A failed assertion leaves only this helper, so the test that called it still runs on.
  void Start() {
    bool notified = false;
    ASSERT_TRUE(Packs().SystemStart(notified));
  }

  SystemShopProxy store;
  // Taken before the test body runs, so times that the code stamps later are compared with a
  // tolerance of two seconds.
  int64_t now = TimeHelper::GetTimeStamp(false);
};

TEST_F(PermanentPacks, TheLayersGroupIsOfferedOnItsMapsAndABoughtPackStaysOffUntilTheNextDay) {
  Start();
  EXPECT_EQ(Data().LastUserRankID, kLayer);
  EXPECT_NEAR(Data().CD_StartTime, now, 2);
  EXPECT_EQ(Showing(), (Ids{1, 2, 3}));
  EXPECT_EQ(Packs().GetShowingPackIDs(9999), Ids{}) << "a map that no group lists";

  Packs().BuyPackOnceTime(1);
  EXPECT_EQ(Showing(), (Ids{2, 3}));
  Packs().BuyPackOnceTime(3);
  EXPECT_EQ(Showing(), (Ids{2, 3})) << "a pack that stays after its purchase";
  Start();  // the next map's loading
  EXPECT_EQ(Showing(), (Ids{2, 3})) << "no replacement ran, so nothing is rebuilt";

  // A day and a half after the period began, the list is rebuilt and the current period began half a day ago.
  Data().CD_StartTime = now - 86400 - 43200;
  // 129600 seconds have passed; taking out one whole day of 86400 leaves 43200, so the new period
  // keeps the rhythm of the old one instead of beginning now.
  Start();
  EXPECT_EQ(Showing(), (Ids{1, 2, 3}));
  EXPECT_NEAR(Data().CD_StartTime, now - 43200, 2);

  // A layer of 0, which stands while the layer is not known, changes nothing.
  store.CurrentUserRank = 0;
  Start();
  EXPECT_EQ(Data().LastUserRankID, kLayer);
  EXPECT_NEAR(Data().CD_StartTime, now - 43200, 2);
  // Unlike 0, a layer of -1 makes the start fail and hides the entry button, even on a map that
  // the group lists.
  store.CurrentUserRank = -1;
  bool notified = false;
  EXPECT_FALSE(Packs().SystemStart(notified));
  EXPECT_FALSE(Packs().IsShowEntryButton(kMap, true));
}

TEST_F(PermanentPacks, BuyingATriggerPackOffersTheReplacementUntilItsCoolDownEnds) {
  Start();
  Packs().BuyPackOnceTime(2);
  EXPECT_GT(Data().CD_StartTime_ReplacePack, 0);
  EXPECT_EQ(Showing(), (Ids{2, 3, 4}));
  const int64_t began = Data().CD_StartTime_ReplacePack;
  // Half of the 100 seconds is used up, so a restart can be told from a start time that was merely
  // left alone.
  Data().CD_StartTime_ReplacePack = began - 50;
  Packs().BuyPackOnceTime(2);
  EXPECT_NEAR(Data().CD_StartTime_ReplacePack, now, 2) << "a second purchase starts the cool-down again";
  EXPECT_EQ(Showing(), (Ids{2, 3, 4}));

  // One second beyond the cool-down of 100; the start then sets the time to -1, which stands for
  // no replacement running.
  Data().CD_StartTime_ReplacePack = now - 101;
  Start();
  EXPECT_EQ(Data().CD_StartTime_ReplacePack, -1);
  EXPECT_EQ(Showing(), (Ids{1, 2, 3})) << "the ordinary packs come back once the replacement is over";
}

TEST_F(PermanentPacks, TheWindowOpensByItselfOnceADay) {
  Start();
  EXPECT_TRUE(Packs().IsCouldAutoPopUp());
  Packs().AutoPopUpOnceTime();
  EXPECT_FALSE(Packs().IsCouldAutoPopUp());
  Data().LastAutoPopUpTime = now - 86400;
  EXPECT_TRUE(Packs().IsCouldAutoPopUp());
  EXPECT_TRUE(Packs().IsCouldCauseOfPhysicalPopUp());
  Packs().CauseOfPhysicalPopUpOnceTime();
  EXPECT_FALSE(Packs().IsCouldCauseOfPhysicalPopUp());
}

TEST(PermanentPackGroups, ListsAreReadAsTheTableWritesThemAndLayersAddUp) {
  UIPermanentThreePacksData groups;
  groups.Add({.giftPackGroupID = 1,
              .rankIDs = {1},
              .showLevelIDs = {10},
              .giftPackIDs = {1, 2},
              .replaceGiftPackIDs = {2, 5}});
  groups.Add(
      {.giftPackGroupID = 2, .rankIDs = {2}, .showLevelIDs = {20}, .giftPackIDs = {3}, .replaceGiftPackIDs = {3, 0}});
  groups.SetUserRank(1);
  groups.SetUserRank(2);
  EXPECT_EQ(groups.AllGiftPackIDs(), (Ids{1, 2, 3})) << "a layer set earlier in the run stays";
  // Pack 5 stands only in a replacement list: it counts as contained, though the list of all packs
  // above leaves it out.
  EXPECT_TRUE(groups.CheckContainsGiftPackID(5));
  // Packs add up over the layers, but the entry button follows the latest layer alone, so map 10
  // of layer 1 no longer has it.
  EXPECT_FALSE(groups.ChechShowEntryButton(10));
  EXPECT_TRUE(groups.ChechShowEntryButton(20));
  EXPECT_TRUE(groups.CheckGroupIDsChanged(1, 2));
  EXPECT_FALSE(groups.CheckGroupIDsChanged(2, 2));
  EXPECT_EQ(groups.GetReplaceCD(7), -1);
  groups.SetUserRank(-1);
  EXPECT_TRUE(groups.AllGiftPackIDs().empty());

  // The shipped group: the wood pack goes off and the gold pack comes on while a replacement runs.
  LoadTables();
  UIPermanentThreePacksData shipped;
  shipped.Init();
  shipped.SetUserRank(0);
  // The lookup can come back empty, so it is asserted before the next line reads through it.
  ASSERT_TRUE(shipped.GetTableData_byLevelID(9998));
  EXPECT_EQ(shipped.GetTableData_byLevelID(9998)->replaceGiftPackIDs, (Ids{105, 125, 126}));
  EXPECT_EQ(shipped.GetReplaceCD(0), 86400);
}

}  // namespace
}  // namespace fern
