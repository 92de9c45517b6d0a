/*
 * Sends border messages over the bus on a small drawn map and checks which marks a BorderManager
 * then holds. Marks under sprites are looked up by sprite id through Bottoms(), marks on ground
 * cells by cell and type code through Cells(). CellMapTest supplies the ground, the living
 * articles and the published services.
 */
#include <gmock/gmock.h>

#include "core/bus/message.h"
#include "core/game_constants.h"
#include "map/borders/border_manager.h"
#include "map/borders/border_systems.h"
#include "map/borders/border_type.h"
#include "map/global_grid.h"
#include "merge/normal_article.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "sprites/sprite_proxy.h"
#include "tests/map/cell_map.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kRock = 900;  // cannot be moved
constexpr int kSeedling = 20101;

class BorderTest : public CellMapTest {
 protected:
  BorderTest() {
    SetRows("table_sprite", "id,Type\n900,1\n902,1");
    SetRows("table_article", "id,EnableMove,SizeWidth,SizeHeight\n900,1,1,1\n902,0,2,2");
    LoadTableCaches();
    // The lowest cell is (-2, -2) and the top row is y = 1, so `i` lands on (0, 0) and `s` on (-1,
    // -1), the two unhealthy cells the drag test relies on.
    Draw({". . . .", ". . i .", ". s . .", ". . . ."});
  }

  void Choose(int id, bool follows = false) {
    Notify(MSG_BOTTOM_ADD_BORDER, id, BorderFunctionEnum::Choose, false, follows, false, false);
  }
  // Gives 0 when no border stands under the sprite, so an expected 0 means the border is gone.
  int Under(int id) const {
    const Border* border = borders.Bottoms().Find(id);
    return border ? border->type : 0;
  }

  BorderManager borders;
};

// The rock's row has EnableMove 1, which means it cannot be moved, hence a code ending in 05 where
// the two movable articles get 02. The 2 × 2 plot shows the size in its code: 22202 against 21102.
TEST_F(BorderTest, AChosenArticleIsFramedByWhetherItCanBeDraggedAndMerged) {
  const int seedling = Put(kSeedling, {-2, -2})->SpriteID();
  const int rock = Put(kRock, {1, 1})->SpriteID();
  const int plot = Put(902, {-2, 0})->SpriteID();
  Choose(seedling);
  Choose(rock);
  Choose(plot);
  EXPECT_EQ(Under(seedling), 21102);
  EXPECT_EQ(Under(rock), 21105);
  EXPECT_EQ(Under(plot), 22202);

  const Border& frame = *borders.Bottoms().Find(rock);
  EXPECT_EQ(frame.Go()->Name(), "border_rhombus_11");
  EXPECT_EQ(frame.Go()->GetComponent<platform::SpriteRenderer>()->color, Color::FromBytes(0, 255, 255));
}

TEST_F(BorderTest, ThingsOtherThanArticlesGetRoundMarks) {
  EXPECT_EQ(BorderTypeAnalysis::Analysis(GAMEOBJECT_CLOUD, PurposeEnum::ForEnable, {1, 1}), 11103);
  EXPECT_EQ(BorderTypeAnalysis::Analysis(GAMEOBJECT_SPRITE_THUNDER, PurposeEnum::ForEnable, {1, 1}), 11102);
  EXPECT_EQ(BorderTypeAnalysis::Analysis(GAMEOBJECT_SPRITE_BIOLOGY, PurposeEnum::ForAIPreview, {1, 1}), 11102);
  EXPECT_EQ(BorderTypeAnalysis::Analysis(GAMEOBJECT_SPRITE_ARTICLE | GAMEOBJECT_SPRITE_BUBBLE,
                                         PurposeEnum::ForAIPreview, {3, 2}),
            23201);
}

// A choice alone would give 21102, as in the first test. With the base border there first, 21101
// holds through the choice and its removal, and goes when the base itself is removed.
TEST_F(BorderTest, ABaseBorderKeepsPassingOnesAwayAndComesBackAfterThem) {
  const int seedling = Put(kSeedling, {-2, -2})->SpriteID();
  Notify(MSG_BOTTOM_ADD_BASE_BORDER, seedling, BorderFunctionEnum::AIPreview, false, false, false, false);
  Choose(seedling);
  EXPECT_EQ(Under(seedling), 21101);
  Notify(MSG_BOTTOM_REMOVE_BORDER, seedling);
  EXPECT_EQ(Under(seedling), 21101);
  Notify(MSG_BOTTOM_REMOVE_BASE_BORDER, seedling);
  EXPECT_EQ(Under(seedling), 0);
}

TEST_F(BorderTest, ADraggedArticleMarksOnlyThePollutedCellsUnderIt) {
  // A 2 × 2 article with its lowest cell at (0, -1) covers (0, -1) to (1, 0). Of these (0, 0) is
  // infected and gets the mark, while (0, -1) is healthy and stays bare.
  Notify(MSG_CELL_SET_INFECT_BORDER, GAMEOBJECT_SPRITE_ARTICLE, Cell(2, 2), GlobalGrid::ConvertCellToWorld({0, -1}));
  EXPECT_NE(borders.Cells().Find({0, 0}, 21104), nullptr);
  EXPECT_EQ(borders.Cells().Find({0, -1}, 21104), nullptr);
  EXPECT_EQ(borders.Cells().Find({-1, -1}, 21104), nullptr);

  // A new position replaces the earlier marks: (0, 0) loses its own although no clear message was
  // sent in between.
  Notify(MSG_CELL_SET_INFECT_BORDER, GAMEOBJECT_SPRITE_ARTICLE, Cell(1, 1), GlobalGrid::ConvertCellToWorld({-1, -1}));
  EXPECT_EQ(borders.Cells().Find({0, 0}, 21104), nullptr);
  EXPECT_NE(borders.Cells().Find({-1, -1}, 21104), nullptr);
  Notify(MSG_CELL_CLEAR_INFECT_BORDER);
  EXPECT_EQ(borders.Cells().Find({-1, -1}, 21104), nullptr);
}

TEST_F(BorderTest, TheShovelMarksACellUntilItsOwnRemoval) {
  Notify(MSG_CELL_ADD_BORDER, Cell(2, 2), Cell(5, 5));
  EXPECT_NE(borders.Cells().Find({5, 5}, 21104), nullptr);
  Notify(MSG_CELL_CLEAR_INFECT_BORDER);
  EXPECT_NE(borders.Cells().Find({5, 5}, 21104), nullptr);
  Notify(MSG_CELL_REMOVE_BORDER, Cell(5, 5));
  EXPECT_EQ(borders.Cells().Find({5, 5}, 21104), nullptr);
}

// No removal message is sent for the border. It was added with the follow flag, so the sprite
// leaving the registry, then a frame and an Update, must be enough to take it away.
TEST_F(BorderTest, AFollowingBorderGoesWithItsSprite) {
  const auto seedling = Put(kSeedling, {-2, -2});
  const int id = seedling->SpriteID();
  Choose(id, true);
  Remove(seedling);
  registry->RemoveSprite(id, false);
  Wait();
  borders.Update();
  EXPECT_EQ(Under(id), 0);
}

}  // namespace
}  // namespace fern
