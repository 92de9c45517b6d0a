/*
 * Builds small levels from rows written in the test and checks what LevelConfig derives from cells
 * and tables together: group positions, opening order, unlock conditions, guide layers and listed
 * sprites. The tables must be loaded and post-processed before the level is built. The last test
 * reads the game's own tables instead and checks a rule on their data.
 */
#include "config/levels/level_config.h"

#include <gmock/gmock.h>

#include "config/table.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "map/asset/level_configuration.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A row of cells from x = 0, one for each group id.
Ptr<LevelConfiguration> LevelOfGroups(const std::vector<int>& groups) {
  // The last row belongs to level 4, so group 9 has no row in level 3, the level built here.
  TableDatas::LoadCsv(
      "table_level_cloudgroup",
      "id,GroupLeveID,GroupID,CenterX,CenterY,UnlockEffect,Order,Unlock1,UnlockNum1,Preview1,PreviewNum1\n"
      "1,3,5,1.5,2,fog,2,4,1203.7,4,88\n"
      "2,3,6,0,0,,1,0,0,0,0\n"
      "3,3,7,0,0,,3,2,50,0,0\n"
      "4,3,8,0,0,,4,0,0,4,88\n"
      "5,4,9,0,0,,1,2,50,0,0\n");
  TableDatas::PostProcess();
  const Ptr<LevelConfiguration> asset = Make<LevelConfiguration>();
  asset->level.levelId = 3;
  for (const int group : groups) {
    CellData& cell = asset->map.cells.emplace_back();
    // The cell is already in the list, so the size less one is its own index and the first cell
    // gets x = 0.
    cell.coordinate.x = std::ssize(asset->map.cells) - 1;
    cell.groupId = group;
  }
  return asset;
}

TEST(LevelConfig, JoinsCloudGroupsWithTheirRows) {
  const LevelConfig level(LevelOfGroups({5, 0, 6, 7, 8, 9, 5}));
  EXPECT_THAT(level.group.GetCoordinate(5), ElementsAre(Cell(0, 0), Cell(6, 0)));
  EXPECT_EQ(level.group.GetGroupPosition(5), Vec3(1.5f, 2, 0));
  // By Order the groups run 6, 5, 7, 8. The list from 0 ends before 8, and 8 is also where the
  // block below begins.
  EXPECT_THAT(level.group.GetNextOrderGroupId(0), ElementsAre(0, 6, 5, 7));
  EXPECT_THAT(level.group.GetNextOrderGroupId(9), IsEmpty());
  EXPECT_FALSE(level.group.IsHudBlockByOrder(7, 0));
  EXPECT_TRUE(level.group.IsHudBlockByOrder(8, 0));

  // Groups 0 and 9 have no row in this level, and the row of 6 names neither an unlock nor a
  // preview. Group 8 names only a preview and still stays out.
  EXPECT_THAT(level.unlock.unlockedGroups.Items(), ElementsAre(0, 6, 9));
  EXPECT_EQ(level.unlock.unlocks.At(5).At(4), 1203.7f);
  // The amount 1203.7 is kept whole above, but here its integer part is the key.
  EXPECT_THAT(level.unlock.articleUnlockGroups.At(1203), ElementsAre(5));
  // Group 5 names 4 both as unlock and as preview, so it appears twice; 8 names it as preview
  // alone.
  EXPECT_THAT(level.unlock.GetRelatedGroupId(4), ElementsAre(5, 8, 5));
}

TEST(LevelConfig, FindsGuideLayersAndTreasures) {
  // Loaded first, because LevelOfGroups runs the post-processing of the tables.
  TableDatas::LoadCsv("table_article", "id,ArticleType\n1,1\n2,257\n");
  const Ptr<LevelConfiguration> asset = LevelOfGroups({5, 5, 5});
  // One cell may belong to several layers: this one starts layer 3 and is a plain cell of layer 4.
  // With the end at x = 2, the centre of layer 3 is (1 + 2) / 2 = 1.5.
  asset->map.cells[1].guideLayer = "3_s,4";
  asset->map.cells[2].guideLayer = "3_e";
  for (const int article : {1, 2}) asset->sprites.emplace_back().articleId = article;

  const LevelConfig level(asset);
  EXPECT_EQ(level.guide.GetStatus(3, {1, 0}), GuideCellStatus::Start);
  EXPECT_EQ(level.guide.GetStatus(3, {2, 0}), GuideCellStatus::End);
  EXPECT_EQ(level.guide.GetStatus(4, {1, 0}), GuideCellStatus::Normal);
  EXPECT_EQ(level.guide.GetStatus(4, {2, 0}), GuideCellStatus::Invalid);
  EXPECT_EQ(level.guide.GetAreaCenter(3), Vec2(1.5f, 0));
  EXPECT_THAT(level.GetGroupSpriteConfig(5), ElementsAre(2));
}

// The homeland's screen has no currency bar: a shore opened there that paid a currency would fly it to nothing, and the
// player would find it on the island with no word of where it came from.
TEST(LevelConfig, TheHomelandsShoresPayNoCurrency) {
  LoadTables();
  const Table* shores = TableDatas::FindTable("table_level_cloudgroup");
  ASSERT_NE(shores, nullptr);
  int homeland = 0;
  for (const std::string& id : shores->Ids()) {
    const TableRow row("table_level_cloudgroup", id);
    if (row.Int("GroupLeveID", 0) != GameConstants::HomeLandLevelID) continue;
    ++homeland;
    EXPECT_EQ(row.Int("RewardCoinNumber", 0), 0) << "shore " << id << " pays " << row.Int("RewardCoinType", 0);
  }
  // Without a homeland row the loop would check nothing and the test would pass.
  EXPECT_GT(homeland, 0);
}

}  // namespace
}  // namespace fern
