/*
 * Checks how the rows of table_level_cloudgroup turn into unlock and preview conditions, how the
 * homeland's plots are picked from the locked ones, and how the system tells a locked plot from an
 * open one on a map. The first fixture loads six rows for levels 7 and 8; the second adds a scene
 * whose map holds groups 3, 4, 5 and 7. The system answers from a list it keeps, so a change of
 * the map's data shows only after a message makes it read the groups again. The last two tests
 * swap the data first and then send such messages.
 */
#include <gmock/gmock.h>

#include "config/levels/level_config.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/bus/message.h"
#include "level/level_persistent_controller.h"
#include "map/asset/level_configuration.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/messages.h"
#include "map/plots/group_logic.h"
#include "map/plots/unlock_plot_system.h"
#include "map/scene_manager.h"
#include "persistence/messages.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using testing::ElementsAre;
using Condition = UnlockPlotConditionType;
using Kind = UnlockPlotTableData::PlotGroupType;

// Keeps the order of the plots, so that the matchers check the sorting as well as the choice.
std::vector<int> Ids(const std::vector<GroupLogic::GroupIdData>& plots) {
  std::vector<int> ids;
  for (const auto& plot : plots) ids.push_back(plot.groupId);
  return ids;
}

// Gives each group one cell. The size is read after the cell is added, so x starts at 1: {3, 4, 5,
// 7} stands at x 1 to 4, and no two groups share a cell.
Ptr<LevelConfig> LevelWith(std::initializer_list<int> groups) {
  const Ptr<LevelConfiguration> asset = Make<LevelConfiguration>();
  asset->level.levelId = 7;
  for (const int group : groups) {
    CellData& cell = asset->map.cells.emplace_back();
    cell.coordinate.x = static_cast<int>(std::ssize(asset->map.cells));
    cell.groupId = group;
  }
  return Make<LevelConfig>(asset);
}

class UnlockPlotTest : public InterfaceTest {
 protected:
  UnlockPlotTest() {
    // Rows 1 and 6 name the same group 3 on different levels and at different prices, 40 and 10,
    // which the lookup by group and the order of the population plots below depend on.
    TableDatas::LoadCsv("table_level_cloudgroup",
                        "id,GroupLeveID,GroupID,GroupType,Unlock1,UnlockNum1,Unlock2,UnlockNum2,Unlock3,UnlockNum3,"
                        "Unlock4,UnlockNum4,Preview1,PreviewNum1,Preview2,PreviewNum2,LayerPreviw\n"
                        "1,7,3,1,1005,40,0,0,0,0,0,0,0,0,0,0,\n"
                        "2,7,4,2,16,1.99,16,4.99,6,8,2,3,0,0,0,0,magic_a\n"
                        "3,7,5,3,1005,10,0,0,5,6,0,0,0,0,0,0,\"magic_a,magic_b\"\n"
                        "4,7,6,5,0,0,0,0,0,0,0,0,4,20101,1005,30,\"a,b,c\"\n"
                        "5,7,7,1,1005,20,0,0,0,0,0,0,0,0,0,0,\n"
                        "6,8,3,1,1005,10,0,0,0,0,0,0,0,0,0,0,\n");
    TableDatas::PostProcess();
  }

  const UnlockPlotTableData& Row(std::string_view id) {
    // The result is dereferenced unchecked, so the id must be one of the rows loaded above.
    return *UnlockPlotSystem::GetInstance().GetTableDataByTableID(id);
  }
};

TEST_F(UnlockPlotTest, EachKindReadsOnlyItsConditions) {
  EXPECT_THAT(Row("1").unlockPlotConditionsDic.Keys(), ElementsAre(Condition::POPULATION));
  // A payment plot skips the third column, and keeps the last price of a type named twice.
  const UnlockPlotTableData& payment = Row("2");
  EXPECT_THAT(payment.unlockPlotConditionsDic.Keys(), ElementsAre(Condition::DOLLOR, Condition::GROUP_ID));
  EXPECT_FLOAT_EQ(payment.unlockPlotConditionsDic.At(Condition::DOLLOR), 4.99f);
  // The row also asks for a population of 10 in its first pair, but a plot of type 3 keeps only
  // the pair 5, 6 from the third.
  EXPECT_THAT(Row("3").unlockPlotConditionsDic.Keys(), ElementsAre(Condition::HERO_GRADE));
  const UnlockPlotTableData& preview = Row("4");
  EXPECT_TRUE(preview.unlockPlotConditionsDic.Empty());
  EXPECT_THAT(preview.previewPlotConditionsDic.Keys(), ElementsAre(Condition::ARTICLE, Condition::POPULATION));
  EXPECT_EQ(preview.plotGroupType, Kind::PREVIEW);
}

TEST_F(UnlockPlotTest, TheMagicPanelShowsOneOrTwoPictures) {
  EXPECT_EQ(Row("2").magic_article1, "magic_a");
  EXPECT_EQ(Row("2").magic_article2, "");
  EXPECT_EQ(Row("3").magic_article1, "magic_a");
  EXPECT_EQ(Row("3").magic_article2, "magic_b");
  // Two names fill both pictures, but a list of three, "a,b,c", gives only its first and leaves
  // the second empty.
  EXPECT_EQ(Row("4").magic_article1, "a");
  EXPECT_EQ(Row("4").magic_article2, "");
  EXPECT_EQ(Row("1").magic_article1, "");
}

TEST_F(UnlockPlotTest, AGroupIdStandsForItsLastRowAcrossLevels) {
  // Both row 1 and row 6 hold group 3; the later one wins, though it belongs to level 8.
  EXPECT_EQ(UnlockPlotSystem::GetInstance().GetTableDataByGroupID(3)->tableID, "6");
  EXPECT_EQ(UnlockPlotSystem::GetInstance().GetTableDataByGroupID(99), nullptr);
}

TEST_F(UnlockPlotTest, TheHomelandShowsItsSpecialPlotsAndTheFirstFourOthers) {
  SetRows("table_baseconfig", "id,Parameter1,Parameter2\n15,4,\n16,9,");
  UnlockPlotModel model;
  model.Init();
  std::vector<GroupLogic::GroupIdData> locked;
  // Given out of order on purpose: the model sorts by id. Of 1, 2, 3, 5, 7, 9, 12 the first four
  // ordinary ones are 1, 2, 3 and 5; 9 joins them as the special plot of row 16, and 7 and 12 are
  // left out.
  for (const int id : {12, 9, 1, 7, 5, 3, 2}) locked.push_back({id, ""});
  model.UpdateData(locked);
  EXPECT_THAT(Ids(model.GetAllUnlockPlotDatas()), ElementsAre(1, 2, 3, 5, 7, 9, 12));
  EXPECT_THAT(Ids(model.GetHomelandUnlockPlotDatas()), ElementsAre(1, 2, 3, 5, 9));
  EXPECT_TRUE(model.LockedGroupsContainsID(12));
  EXPECT_FALSE(model.LockedGroupsContainsID(4));
}

class UnlockPlotMapTest : public UnlockPlotTest {
 protected:
  // The base class has loaded the table and the scene member is made before this body runs. The
  // groups get their controller before the system is handed the scene, so that it finds the locked
  // plots there.
  UnlockPlotMapTest() {
    scene->map = Make<Map>();
    scene->map->logic->groupLogic = Make<GroupLogic>();
    groups()->SetController(Make<LevelPersistentController>(LevelWith({3, 4, 5, 7})));
    UnlockPlotSystem::GetInstance().Init();
    UnlockPlotSystem::GetInstance().SetSceneManager(scene, 2);
  }

  const Ptr<GroupLogic>& groups() const { return scene->map->logic->groupLogic; }

  Ptr<SceneManager> scene = Make<SceneManager>();
};

TEST_F(UnlockPlotMapTest, OnlyThePlotsOfTheOpenMapCountAsLocked) {
  const UnlockPlotSystem& plots = UnlockPlotSystem::GetInstance();
  EXPECT_FALSE(plots.GetGroupHasUnlockOrNot(4));
  // Group 6 has a row for level 7 but no cell on this map, so it is not in the locked list and
  // reads as open.
  EXPECT_TRUE(plots.GetGroupHasUnlockOrNot(6));
}

TEST_F(UnlockPlotMapTest, ThePopulationPlotsAreOfferedCheapestFirstUpToTheFirstOutOfReach) {
  UnlockPlotData& rows = UnlockPlotSystem::GetInstance().Data();
  // Group 3 costs 10, by its last row, and group 7 costs 20. With 25 both are in reach; with 5
  // already the first is not, and it ends the list but is still offered. Group 5 names a
  // population too, but its type does not read it.
  EXPECT_THAT(rows.GetPopulationUnlockNextGroupID(25, *groups()).Items(), ElementsAre(3, 7));
  EXPECT_THAT(rows.GetPopulationUnlockNextGroupID(5, *groups()).Items(), ElementsAre(3));
}

// An opened plot used to stay listed as locked until the population or the magic changed, so that a plot that waits
// for it could not be bought in the meantime.
TEST_F(UnlockPlotMapTest, APlotThatOpensIsNoLongerListedAsLocked) {
  // Group 4 is gone from the new data, but the system's own list still holds it until the message
  // below.
  groups()->dataController = Make<LevelPersistentController>(LevelWith({3, 5, 7}));
  Notify(MSG_MAP_NOTIFY_ON_CELL_UNLOCKED, 7, 4);
  EXPECT_TRUE(UnlockPlotSystem::GetInstance().GetGroupHasUnlockOrNot(4));
}

TEST_F(UnlockPlotMapTest, ThePopulationMagicAndInlaysRefreshTheListButOtherCurrenciesDoNot) {
  groups()->dataController = Make<LevelPersistentController>(LevelWith({3, 5, 7}));
  Notify(MSG_COIN_MODIFY_VALUE, int64_t{1025}, 10);
  // Still locked, although the data no longer has group 4: this currency did not refresh the list.
  // The next message, with 1012, does.
  EXPECT_FALSE(UnlockPlotSystem::GetInstance().GetGroupHasUnlockOrNot(4));
  Notify(MSG_COIN_MODIFY_VALUE, int64_t{1012}, 10);
  EXPECT_TRUE(UnlockPlotSystem::GetInstance().GetGroupHasUnlockOrNot(4));
}

}  // namespace
}  // namespace fern
