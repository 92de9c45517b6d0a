/*
 * These tests check which trigger packs a player's layer is offered and how packs are grouped.
 * Each builds its own UISystemShopControl, so nothing carries over between tests. Setting a layer
 * selects the packs of its rows at once, while the control's combined list, which adds the packs
 * of no layer, is filled when asked for and then kept until the account changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "packs/ui_system_shop_control.h"
#include "packs/ui_system_shop_user_layer_data.h"

namespace fern {
namespace {

using Ids = std::vector<int>;

// Two trigger-pack rows (group 5 for layers 1 and 2, group 6 for layer 2) and a shop row of another type; the pack
// table's trigger packs are 101 to 104.
Ptr<UISystemShopControl> Control() {
  Ptr<UISystemShopControl> control = Make<UISystemShopControl>();
  UISystemShopUserLayerData& layers = control->UISystemShopUserLayerData();
  // The values are the row's id, its type (1 for trigger packs), its group, its layers and its
  // packs.
  layers.Add({1, 1, 5, {1, 2}, {101, 102}});
  layers.Add({2, 1, 6, {2}, {103}});
  layers.Add({3, 2, 7, {0}, {300}});
  // 104 stands in no layer row, which makes it the pack of no layer.
  for (const int id : {101, 102, 103, 104}) {
    UISystemShopTableData row;
    row.systemID = id;
    row.SetTriggerExpression("1");
    control->SystemShopData().Add(row);
  }
  return control;
}

TEST(UserLayers, EachLayerGetsItsOwnPacksAndThoseOfNoLayer) {
  const Ptr<UISystemShopControl> control = Control();
  UISystemShopUserLayerData& layers = control->UISystemShopUserLayerData();
  const struct {
    int rank;
    Ids current;
  } cases[] = {{1, {101, 102}}, {2, {101, 102, 103}}, {3, {}}, {-1, {}}};
  // One object goes through all the cases, so they also show that a new layer replaces the packs
  // of the last: 3 comes after 2 and gets none.
  for (const auto& [rank, current] : cases) {
    layers.SetUserRank(rank);
    EXPECT_EQ(layers.CurrentUserLayer_PackIDs_TriggerPack(), current) << rank;
  }

  // The order matters: the empty answer for layer 3 is not kept, so layer 2 can still fill the
  // list, and layer 1 then gets that same list with 103 in it.
  layers.SetUserRank(3);
  EXPECT_EQ(control->GetAllTriggerPackIDs_CurrentRank(), Ids{}) << "a layer without packs gets none at all";
  layers.SetUserRank(2);
  EXPECT_EQ(control->GetAllTriggerPackIDs_CurrentRank(), (Ids{104, 101, 102, 103}));
  layers.SetUserRank(1);
  EXPECT_EQ(control->GetAllTriggerPackIDs_CurrentRank(), (Ids{104, 101, 102, 103})) << "kept once filled";
}

TEST(UserLayers, GroupsAnswerForTheirPacks) {
  const Ptr<UISystemShopControl> control = Control();
  const UISystemShopUserLayerData& layers = control->UISystemShopUserLayerData();
  EXPECT_TRUE(layers.CheckTriggerPackIDsBelong2OneGroup(101, 102));
  EXPECT_FALSE(layers.CheckTriggerPackIDsBelong2OneGroup(101, 103));
  EXPECT_TRUE(layers.CheckTriggerPackIDsBelong2OneGroup(101, 101));
  // A pack without a group does not even share one with itself, unlike 101 above.
  EXPECT_FALSE(layers.CheckTriggerPackIDsBelong2OneGroup(104, 104));
  ASSERT_TRUE(layers.GetAllTriggerPackIDsFormTheGroup_byPackID(103));
  EXPECT_EQ(*layers.GetAllTriggerPackIDsFormTheGroup_byPackID(103), Ids{103});
  EXPECT_FALSE(layers.GetAllTriggerPackIDsFormTheGroup_byPackID(104));
  // Group 7 is of the other type, so this lookup is not limited to trigger packs.
  ASSERT_TRUE(layers.GetPackIDsByGroupID_LayerID(7, 0));
  EXPECT_EQ(*layers.GetPackIDsByGroupID_LayerID(7, 0), Ids{300});
}

// Logging out forgets the layer's pack list, so that the next account is offered only its own layer's packs.
TEST(UserLayers, AnotherAccountStartsWithoutThePreviousPackList) {
  const Ptr<UISystemShopControl> control = Control();
  control->UISystemShopUserLayerData().SetUserRank(2);
  // This call also fills the kept list; without it the last check would pass even if the account
  // change forgot nothing.
  ASSERT_EQ(control->GetAllTriggerPackIDs_CurrentRank().size(), 4u);
  control->ChangeUser();
  control->UISystemShopUserLayerData().SetUserRank(1);
  EXPECT_EQ(control->GetAllTriggerPackIDs_CurrentRank(), (Ids{104, 101, 102}));
}

}  // namespace
}  // namespace fern
