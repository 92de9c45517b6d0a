/*
 * Play tests that drive the shovel's drag handlers on a small map and check what follows. The
 * fixture places one seedling, records the bus messages a dig gives rise to, then opens the panel
 * that holds the shovel. Each test feeds that panel screen points made from map cells, runs frames
 * so the effects can land, and reads the recorded ids, panel state or sprite pictures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/bus/game_notifycation.h"
#include "core/bus/subscriptions.h"
#include "core/messages.h"
#include "level/messages.h"
#include "map/borders/messages.h"
#include "map/global_grid.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "merge/views/ui_delete_article_views.h"
#include "platform/draw/camera.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "sprites/base_sprite.h"
#include "sprites/graphics/sprite_graphic.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kSeedling = 20101;
constexpr int kSprig = 20102;

const platform::SpriteRenderer& PictureOf(const BaseSprite& sprite) {
  // The sprite must already have a graphic with a renderer at or below its scene object, as the
  // result is dereferenced directly.
  return *sprite.Graphic()->GetSceneObject()->GetComponentInChildren<platform::SpriteRenderer>();
}

Vec2 ScreenOf(Cell cell) {
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(cell)));
}

class ShovelInPlay : public testing::Test, public Object {
 protected:
  ShovelInPlay() {
    // Placed before the handlers are added, so the lists hold only what happens afterwards.
    seedling = game.Put(kSeedling, {0, 0})->SpriteID();
    heard.Add(MSG_SPRITE_DESTROY, {this, [this](int id) { destroyed.push_back(id); }});
    heard.Add(MSG_BOTTOM_ADD_BORDER,
              {this, [this](int id, BorderFunctionEnum, bool, bool, bool, bool) { outlined.push_back(id); }});
    heard.Add(MSG_UI_BEGIN_TO_DRAG_DESTROY_TOOL, {this, [this] { ++drags; }});
    Notify(MSG_SYSTEM_OPEN, 209, int64_t{0});
    game.Frames(2);
    gate = UIManager::GetInstance().GetPanelView<UIDeleteArticleGateView>(UIDefine::UIDeleteArticleGateView);
  }

  // The shovel dragged from its button over these cells, and let go over the last.
  void Dig(std::initializer_list<Cell> cells) {
    // Needs at least one cell, because the release point is read from the last element.
    for (const Cell cell : cells) gate->OnDragShovel(ScreenOf(cell), Vec2(0));
    gate->OnDragEndShovel(ScreenOf(*(cells.end() - 1)));
    game.Frames(2);
  }

  // The shovel digs up only what sells for nothing (-1): here a seedling, while a sprig keeps its price.
  MapGame game{{.rows = {{"table_article", "id,HeroHomePrice\n20101,-1\n20102,5"}}}};
  int seedling = -1;
  Ptr<UIDeleteArticleGateView> gate;
  std::vector<int> destroyed;
  std::vector<int> outlined;
  int drags = 0;
  // Declared last, so it is destroyed first, before the lists and counter its handlers write to.
  Subscriptions heard;
};

TEST_F(ShovelInPlay, DraggedOntoAnArticleItOutlinesItAsksAndDigsItUpOnYes) {
  ASSERT_TRUE(gate);
  ASSERT_TRUE(gate->IsOpen());
  Dig({{2, 2}, {0, 0}});
  // Two drag calls, over {2, 2} and {0, 0}, still announce a single drag.
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(outlined, std::vector<int>{seedling});
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIDeleteArticleConfirmView));
  EXPECT_EQ(gate->ToDestroyID(), seedling);
  game.Tap("UIDeleteArticleConfirmView/BtnOK");
  EXPECT_EQ(destroyed, std::vector<int>{seedling});
  EXPECT_EQ(gate->ToDestroyID(), -1);
}

TEST_F(ShovelInPlay, LetGoOverEmptyGroundOrCancelledItDigsNothing) {
  ASSERT_TRUE(gate);
  // Passes over the seedling but ends on bare ground: the cell at release decides, so no question
  // is asked.
  Dig({{0, 0}, {2, 2}});
  EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIDeleteArticleConfirmView));
  Dig({{0, 0}});
  game.Tap("UIDeleteArticleConfirmView/BtnNo");
  // The list is not cleared between the two digs, so this covers both.
  EXPECT_TRUE(destroyed.empty());
  EXPECT_EQ(gate->ToDestroyID(), -1);
}

// While the shovel is held, what it may dig up lights up and the rest is tinted; letting go brings both back.
TEST_F(ShovelInPlay, WhileHeldItLightsUpWhatItMayDigAndTintsTheRest) {
  ASSERT_TRUE(gate);
  // Its price of 5, not -1, makes it the article that must be tinted.
  const Ptr<BaseSprite> sprig = game.Put(kSprig, {2, 0});
  const Ptr<NormalArticle> dug = game.ArticleAt({0, 0});
  const Color untinted = PictureOf(*sprig).color;

  // Nothing is placed at this cell, so the highlight can't come from hovering over an article.
  gate->OnDragShovel(ScreenOf({-2, -2}), Vec2(0));
  game.Frames(1);
  EXPECT_EQ(PictureOf(*dug).GetFloat("_Highlight"), 1);
  EXPECT_EQ(PictureOf(*sprig).GetFloat("_Highlight"), 0);
  EXPECT_NE(PictureOf(*sprig).color, untinted);

  gate->OnDragEndShovel(ScreenOf({-2, -2}));
  game.Frames(2);
  EXPECT_EQ(PictureOf(*dug).GetFloat("_Highlight"), 0);
  EXPECT_EQ(PictureOf(*sprig).color, untinted);
}

}  // namespace
}  // namespace fern
