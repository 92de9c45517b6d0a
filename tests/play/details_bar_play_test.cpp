#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/bubbles_in_sight.h"
#include "tests/support/island_player.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr char kBar[] = "UIDetailsBarView";
constexpr int kDaisy = 20103;
constexpr int kBubble = 1;

bool Shown(std::string_view path) {
  const Ref<platform::Node> node = UIManager::GetInstance().GetPanelView(kBar)->Root()->Find(path);
  return node && node->ActiveInHierarchy();
}

std::string TextOf(std::string_view path) {
  return UIManager::GetInstance().GetPanelView(kBar)->Root()->Find(path)->GetComponent<platform::Text>()->GetText();
}

// The bar folds out, tells about the chosen article and sells it for its price, in the island's coins.
TEST(DetailsBarInPlay, ItDescribesTheChosenArticleAndSellsIt) {
  MapGame game;
  const int price = TableRow("table_article", kDaisy).Int("HeroHomePrice");
  ASSERT_GT(price, 0) << "a daisy is worth something";
  const int coins = game.Coins(GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT);
  game.Put(kDaisy, {0, 0});
  game.Wait(0.5f);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(kBar));
  game.Tap(std::string(kBar) + "/Panel/btn_Flex");
  game.Wait(0.5f);
  EXPECT_TRUE(Shown("Panel/img_FlexBg/text_Empty"));
  game.Tap(Cell(0, 0));
  game.Wait(0.5f);
  EXPECT_TRUE(Shown("Panel/img_FlexBg/DetailsContent"));
  EXPECT_TRUE(Shown("Panel/img_FlexBg/BtnContent/btn_Sell"));
  EXPECT_FALSE(Shown("Panel/img_FlexBg/BtnContent/btn_Destroy"));
  EXPECT_EQ(TextOf("Panel/img_FlexBg/BtnContent/btn_Sell/text_Count"), ToText(price));
  EXPECT_TRUE(Shown("Panel/img_FlexBg/BtnContent/btn_Sell/imt_Icon_1")) << "the island's coin";
  EXPECT_THAT(TextOf("Panel/img_FlexBg/DetailsContent/UpContent/text_NameAndLevel"), testing::HasSubstr("Lv.3-"));
  game.Tap(std::string(kBar) + "/Panel/img_FlexBg/BtnContent/btn_Sell");
  game.Settle();
  EXPECT_EQ(game.CountOf(kDaisy), 0);
  EXPECT_EQ(game.Coins(GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), coins + price);
  EXPECT_TRUE(Shown("Panel/img_FlexBg/text_Empty"));
}

// A language chosen in the settings while the bar tells about an article rewrites what it tells at once.
TEST(DetailsBarInPlay, ALanguageChosenMeanwhileRewritesTheChosenArticle) {
  MapGame game;
  game.Put(kDaisy, {0, 0});
  game.Wait(0.5f);
  game.Tap(std::string(kBar) + "/Panel/btn_Flex");
  game.Wait(0.5f);
  game.Tap(Cell(0, 0));
  game.Wait(0.5f);
  constexpr char kName[] = "Panel/img_FlexBg/DetailsContent/UpContent/text_NameAndLevel";
  EXPECT_THAT(TextOf(kName), testing::HasSubstr("Daisy"));
  UIManager::GetInstance().Open(UIDefine::UISettingView);
  game.Wait(1);
  game.Find("UISettingView/dd_Language")->GetComponent<platform::Dropdown>()->SetValue(1);
  game.Wait(1);
  ASSERT_EQ(Localization::GetInstance().GetLanguageType(), LanguageType::CN);
  EXPECT_THAT(TextOf(kName), testing::HasSubstr("雏菊"));
}

// What the island is built round offers neither a sale nor a removal, a helper is not for sale, and something of the
// homestead's that belongs to no chain shows no level of a chain.
TEST(DetailsBarInPlay, SourcesAndHelpersAreNotForSale) {
  constexpr int kGardenBasket = 30101;
  constexpr int kStrawBale = 60105;
  constexpr int kSquirrel = 40101;
  constexpr int kMinerGarnet = 23201;
  MapGame game;
  game.Put(kGardenBasket, {0, 0});
  game.Put(kStrawBale, {2, 0});
  game.Wait(0.5f);
  game.Tap(std::string(kBar) + "/Panel/btn_Flex");
  game.Wait(0.5f);
  game.Tap(Cell(0, 0));
  game.Wait(0.5f);
  EXPECT_TRUE(Shown("Panel/img_FlexBg/DetailsContent"));
  EXPECT_FALSE(Shown("Panel/img_FlexBg/BtnContent/btn_Sell"));
  EXPECT_FALSE(Shown("Panel/img_FlexBg/BtnContent/btn_Destroy"));
  game.Tap(Cell(2, 0));
  game.Wait(0.5f);
  EXPECT_TRUE(Shown("Panel/img_FlexBg/BtnContent/btn_Sell"));
  EXPECT_THAT(TextOf("Panel/img_FlexBg/DetailsContent/UpContent/text_NameAndLevel"), testing::HasSubstr("Lv.1-"));
  game.Put(kSquirrel, {4, 0});
  game.Wait(0.5f);
  const auto helpers = GameServer::GetInstance().spriteProxy->GetAllCharacter();
  ASSERT_FALSE(helpers.empty());
  Notify(MSG_GAME_CHOOSESPRITE_POSSESS, helpers.front().As<BaseSprite>());
  game.Wait(0.5f);
  EXPECT_THAT(TextOf("Panel/img_FlexBg/DetailsContent/UpContent/text_NameAndLevel"),
              testing::HasSubstr(Localize("小松鼠")));
  EXPECT_FALSE(Shown("Panel/img_FlexBg/BtnContent/btn_Sell"));
  EXPECT_FALSE(Shown("Panel/img_FlexBg/BtnContent/btn_Destroy"));
  // Nor is a miner of the mining orders, whose order stands on it: no tap may take it away.
  const Ptr<BaseSprite> miner = game.Put(kMinerGarnet, {-2, -2});
  game.Wait(0.5f);
  Notify(MSG_GAME_CHOOSESPRITE_POSSESS, miner);
  game.Wait(0.5f);
  EXPECT_THAT(TextOf("Panel/img_FlexBg/DetailsContent/UpContent/text_NameAndLevel"),
              testing::HasSubstr(Localize(TableRow("table_article", kMinerGarnet).Text("Namekey"))));
  EXPECT_FALSE(Shown("Panel/img_FlexBg/BtnContent/btn_Sell"));
  EXPECT_FALSE(Shown("Panel/img_FlexBg/BtnContent/btn_Destroy"));
  // Nor is a customer, who comes with the home levels and would not come back.
  int x = -4;
  for (const int customer : {116001, 116002, 116003, 116004, 116005}) {
    SCOPED_TRACE(customer);
    const Ptr<BaseSprite> guest = game.Put(customer, {x, 2});
    x += 2;
    game.Wait(0.5f);
    Notify(MSG_GAME_CHOOSESPRITE_POSSESS, guest);
    game.Wait(0.5f);
    EXPECT_THAT(TextOf("Panel/img_FlexBg/DetailsContent/UpContent/text_NameAndLevel"),
                testing::HasSubstr(Localize(TableRow("table_article", customer).Text("Namekey"))));
    EXPECT_FALSE(Shown("Panel/img_FlexBg/BtnContent/btn_Sell"));
    EXPECT_FALSE(Shown("Panel/img_FlexBg/BtnContent/btn_Destroy"));
  }
}

// An article whose row asks for it is sold only once the player says yes.
TEST(DetailsBarInPlay, ItAsksBeforeSellingAnArticleWhoseRowSaysSo) {
  MapGame game({.rows = {{"table_article", "id,SellVerify\n20103,1"}}});
  game.Put(kDaisy, {0, 0});
  game.Wait(0.5f);
  game.Tap(std::string(kBar) + "/Panel/btn_Flex");
  game.Wait(0.5f);
  game.Tap(Cell(0, 0));
  game.Wait(0.5f);
  game.Tap(std::string(kBar) + "/Panel/img_FlexBg/BtnContent/btn_Sell");
  game.Wait(0.5f);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPureTextPopUpView));
  EXPECT_EQ(game.CountOf(kDaisy), 1) << "not before the answer";
  EXPECT_EQ(UIManager::GetInstance()
                .GetPanelView(UIDefine::UIPureTextPopUpView)
                ->Root()
                ->Find("Panel/text_Desc")
                ->GetComponent<platform::Text>()
                ->GetText(),
            "Sell Daisy?")
      << "the question names what it sells";
  game.Tap("UIPureTextPopUpView/btn_OK");
  game.Settle();
  EXPECT_EQ(game.CountOf(kDaisy), 0);
}

// A chosen bubble is named and described from its own row.
TEST(DetailsBarInPlay, ItDescribesAChosenBubbleFromItsRow) {
  MapGame game;
  const BubbleItem sprig{.tableId = 20102, .count = 1, .itemType = GameConstants::GAMEOBJECT_SPRITE_ARTICLE};
  Notify(MSG_DROP_BUBBLE_ITEM, kBubble, std::vector<BubbleItem>{sprig}, GlobalGrid::ConvertCellToWorld({0, 1}));
  game.Wait(1);
  ASSERT_EQ(game.CountOf(kBubble), 1);
  Notify(MSG_GAME_CHOOSESPRITE_POSSESS, GameServer::GetInstance().spriteProxy->GetSprites(kBubble).front());
  game.Wait(0.5f);
  const std::string name = Localize("泡泡名称");
  const std::string description = Localize("泡泡描述");
  ASSERT_FALSE(name.empty() || description.empty());
  EXPECT_THAT(TextOf("Panel/img_FlexBg/DetailsContent/UpContent/text_NameAndLevel"), testing::HasSubstr(name));
  EXPECT_EQ(TextOf("Panel/img_FlexBg/DetailsContent/text_Desc_DoubleLine"), description);
}

// The bar of a chosen bubble offers to open it, and its Open pops the bubble into what it holds, as a tap on it does.
TEST(DetailsBarInPlay, ABubblesOpenPopsIt) {
  MapGame game;
  const BubbleItem sprig{.tableId = 20102, .count = 1, .itemType = GameConstants::GAMEOBJECT_SPRITE_ARTICLE};
  Notify(MSG_DROP_BUBBLE_ITEM, kBubble, std::vector<BubbleItem>{sprig}, GlobalGrid::ConvertCellToWorld({0, 1}));
  game.Wait(1);
  ASSERT_EQ(game.CountOf(kBubble), 1);
  Notify(MSG_GAME_CHOOSESPRITE_POSSESS, GameServer::GetInstance().spriteProxy->GetSprites(kBubble).front());
  game.Wait(0.5f);
  if (!Shown("Panel/img_FlexBg/DetailsContent")) {
    game.Tap(std::string(kBar) + "/Panel/btn_Flex");
    game.Wait(1);
  }
  ASSERT_TRUE(Shown("Panel/img_FlexBg/BtnContent/btn_Open"));
  game.Tap(std::string(kBar) + "/Panel/img_FlexBg/BtnContent/btn_Open");
  game.Settle();
  EXPECT_EQ(game.CountOf(kBubble), 0) << "the bubble is still there";
  EXPECT_EQ(game.CountOf(20102), 1);
  EXPECT_FALSE(Shown("Panel/img_FlexBg/BtnContent/btn_Open")) << "the bar still offers to open a bubble that popped";

  // A tap pops a bubble too, and chooses it: the bar then no longer offers to open it.
  Notify(MSG_DROP_BUBBLE_ITEM, kBubble, std::vector<BubbleItem>{sprig}, GlobalGrid::ConvertCellToWorld({0, 1}));
  game.Wait(1);
  ASSERT_EQ(game.CountOf(kBubble), 1);
  game.Tap(
      GlobalGrid::ConvertWorldToCell(GameServer::GetInstance().spriteProxy->GetSprites(kBubble).front()->Position()));
  game.Settle();
  EXPECT_EQ(game.CountOf(kBubble), 0);
  EXPECT_FALSE(Shown("Panel/img_FlexBg/BtnContent/btn_Open")) << "after a tap";
  EXPECT_FALSE(Shown("Panel/img_FlexBg/DetailsContent")) << "after a tap";
}

// The bar follows its choice: a hatchling tapped into a new helper and a bubble tapped open are gone, and the bar
// then tells of nothing and offers nothing, whether it was unfolded before the tap or only after it.
struct UsedUp {
  bool bubble;
  bool unfoldFirst;
};

class WhatATapUsesUp : public testing::TestWithParam<UsedUp> {};

TEST_P(WhatATapUsesUp, LeavesTheBarEmpty) {
  constexpr int kHatchling = 21005;
  const auto [bubble, unfoldFirst] = GetParam();
  const Cell at{0, 1};
  MapGame game;
  if (bubble) {
    const BubbleItem sprig{.tableId = 20102, .count = 1, .itemType = GameConstants::GAMEOBJECT_SPRITE_ARTICLE};
    Notify(MSG_DROP_BUBBLE_ITEM, kBubble, std::vector<BubbleItem>{sprig}, GlobalGrid::ConvertCellToWorld(at));
  } else {
    game.Put(kHatchling, at);
  }
  game.Wait(1);
  const int kind = bubble ? kBubble : kHatchling;
  ASSERT_EQ(game.CountOf(kind), 1);
  const std::string flex = std::string(kBar) + "/Panel/btn_Flex";
  if (unfoldFirst) {
    game.Tap(flex);
    game.Wait(1);
  }
  const Vec3 where = GameServer::GetInstance().spriteProxy->GetSprites(kind).front()->Position();
  game.Tap(GlobalGrid::ConvertWorldToCell(where));
  game.Wait(3);
  ASSERT_EQ(game.CountOf(kind), 0) << "the tap uses it up";
  if (!unfoldFirst) {
    game.Tap(flex);
    game.Wait(1);
  }
  ASSERT_TRUE(Shown("Panel/img_FlexBg")) << "the bar is unfolded";
  EXPECT_FALSE(Shown("Panel/img_FlexBg/DetailsContent"))
      << "it still tells of " << TextOf("Panel/img_FlexBg/DetailsContent/UpContent/text_NameAndLevel");
  EXPECT_TRUE(Shown("Panel/img_FlexBg/text_Empty"));
  for (const char* button : {"btn_Sell", "btn_Open", "btn_Destroy", "btn_Update"}) {
    EXPECT_FALSE(Shown(Format("Panel/img_FlexBg/BtnContent/{0}", button))) << button;
  }
}

INSTANTIATE_TEST_SUITE_P(DetailsBarInPlay, WhatATapUsesUp,
                         testing::Values(UsedUp{true, true}, UsedUp{true, false}, UsedUp{false, true},
                                         UsedUp{false, false}),
                         [](const testing::TestParamInfo<UsedUp>& info) {
                           return Format("{0}Unfolded{1}", info.param.bubble ? "Bubble" : "Hatchling",
                                         info.param.unfoldFirst ? "Before" : "After");
                         });

// The bar unfolds and folds back with a clip, and its button waits for the clip to end.
TEST(DetailsBarInPlay, ItsButtonFoldsItBackOnceItHasUnfolded) {
  MapGame game;
  const std::string button = std::string(kBar) + "/Panel/btn_Flex";
  const auto arrow = [] {
    return UIManager::GetInstance().GetPanelView(kBar)->Root()->Find("Panel/btn_Flex/img_Arrow")->LocalEulerAngles().z;
  };
  game.Tap(button);
  game.Tap(button);  // while it still unfolds
  game.Wait(0.5f);
  EXPECT_TRUE(Shown("Panel/img_FlexBg"));
  EXPECT_NEAR(arrow(), 180, 0.5f);

  game.Tap(button);
  EXPECT_TRUE(Shown("Panel/img_FlexBg")) << "it shrinks away first";
  game.Wait(0.5f);
  EXPECT_FALSE(Shown("Panel/img_FlexBg"));
  EXPECT_NEAR(arrow(), 0, 0.5f);
}

// A meadow wide enough to reach under the bar wherever the camera stands.
std::string WideMeadow() {
  std::string level = "camera at=0,0 size=4.6 min=-4,-4 max=4,4\ngrid\n";
  for (int row = 0; row < 17; ++row) {
    level += " ";
    for (int column = 0; column < 17; ++column) level += " g";
    level += "\n";
  }
  return level + "g dead=tile_dead_1 ground=tile_grass_1\n";
}

// Where the unfolded bar stands on the screen.
Rect BoardOnScreen() {
  const Ref<platform::Node> board = UIManager::GetInstance().GetPanelView(kBar)->Root()->Find("Panel/img_FlexBg");
  const Ref<platform::Camera> camera = platform::Canvas::Of(*board)->GetCamera();
  Vec2 low(1e9f), high(-1e9f);
  for (const Vec3& corner : platform::RectLayout::Of(*board)->WorldCorners()) {
    low = glm::min(low, Vec2(camera->WorldToScreenPoint(corner)));
    high = glm::max(high, Vec2(camera->WorldToScreenPoint(corner)));
  }
  return Rect::FromCorners(low, high);
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

// Where the bar lies over a picture, as the player sees it: on any of a grid of points over its box but a margin.
std::string UnderTheBar(const Rect& drawn) {
  const Ref<platform::Node> board = UIManager::GetInstance().GetPanelView(kBar)->Root()->Find("Panel/img_FlexBg");
  std::string under;
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      const Vec2 point = drawn.Min() + drawn.Size() * Vec2(0.1f + 0.2f * i, 0.1f + 0.2f * j);
      for (const platform::Hit& hit : platform::HitTestAll(point)) {
        if (hit.node && (hit.node == board || hit.node->IsChildOf(*board)))
          under += Format("{0},{1} ", point.x, point.y);
      }
    }
  }
  return under;
}

// An article that stands half under the unfolded bar, tapped where it shows above it, comes out from under the bar to
// be read about, on a small laptop window and on a wide phone.
TEST(DetailsBarInPlay, TheArticleChosenComesOutFromUnderTheBar) {
  for (const Vec2 window : {Vec2(1024, 640), Vec2(1024, 768), Vec2(2520, 1080)})
    InAnotherRun([window] {
      SCOPED_TRACE(Format("{0}x{1}", window.x, window.y));
      MapGame game({.level = WideMeadow()});
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Wait(2);
      IslandPlayer player(game);
      player.PutAwayPopups();
      game.Wait(1);
      game.Tap(std::string(kBar) + "/Panel/btn_Flex");
      game.Wait(1);
      ASSERT_TRUE(Shown("Panel/img_FlexBg"));
      const Rect board = BoardOnScreen();
      // A daisy drawn with its middle on the bar's top edge, in its left half: where it stands, measured
      // on one in the middle of the screen.
      const Ref<platform::Camera> camera = platform::Camera::Main();
      const auto middleY = [&](Cell at) { return camera->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(at)).y; };
      const Cell centre = MapTransfer::ConvertScreenToCell(platform::Screen::Size() / 2.0f);
      const Ptr<BaseSprite> measure = game.Put(kDaisy, centre);
      game.Wait(0.5f);
      const float rise = OnScreen(*measure).Center().y - middleY(centre);
      const float edge = board.Max().y;
      Cell cell = MapTransfer::ConvertScreenToCell({board.x + board.width / 3, edge});
      for (float x = board.x + 80; x < board.Center().x; x += 10) {
        for (float y = edge - 120; y < edge + 120; y += 5) {
          const Cell near = MapTransfer::ConvertScreenToCell({x, y});
          if (std::abs(middleY(near) + rise - edge) < std::abs(middleY(cell) + rise - edge)) cell = near;
        }
      }
      const Ptr<BaseSprite> daisy = game.Put(kDaisy, cell);
      game.Wait(0.5f);
      const Rect drawn = OnScreen(*daisy);
      ASSERT_TRUE(Overlap(drawn, board)) << "the daisy stands partly under the bar: " << drawn.x << "," << drawn.y
                                         << " to " << drawn.Max().x << "," << drawn.Max().y << "; the bar " << board.x
                                         << "," << board.y << " to " << board.Max().x << "," << board.Max().y
                                         << "; cell " << cell.x << "," << cell.y;
      ASSERT_GT(drawn.Max().y, board.Max().y + 16) << "and shows above it";
      game.TapAt({drawn.Center().x, (board.Max().y + drawn.Max().y) / 2});
      game.Wait(0.5f);
      ASSERT_TRUE(Shown("Panel/img_FlexBg/DetailsContent")) << "the tap chose the daisy";
      // The view holds still for a second after the player's last tap on the map, then slides the daisy clear.
      game.Wait(3);
      EXPECT_EQ(UnderTheBar(OnScreen(*daisy)), "");
      game.Quit();
    });
}

// A cell whose sprite of this table id would be drawn with its middle on the bar's top edge, in the bar's left half.
Cell HalfUnderTheBar(MapGame& game, int tableId, const Rect& board) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const auto middleY = [&](Cell at) { return camera->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(at)).y; };
  const Cell centre = MapTransfer::ConvertScreenToCell(platform::Screen::Size() / 2.0f);
  const Ptr<BaseSprite> measure = game.Put(tableId, centre);
  game.Wait(0.5f);
  const float rise = OnScreen(*measure).Center().y - middleY(centre);
  Notify(MSG_SPRITE_DESTROY, measure->SpriteID());
  game.Wait(0.5f);
  const float edge = board.Max().y;
  Cell cell = MapTransfer::ConvertScreenToCell({board.x + board.width / 3, edge});
  for (float x = board.x + 80; x < board.Center().x; x += 10) {
    for (float y = edge - 120; y < edge + 120; y += 5) {
      const Cell near = MapTransfer::ConvertScreenToCell({x, y});
      if (std::abs(middleY(near) + rise - edge) < std::abs(middleY(cell) + rise - edge)) cell = near;
    }
  }
  return cell;
}

// The player chooses an article while the bar is folded, where the bar will lie once it unfolds, and then unfolds it:
// the article comes out from under the bar. On a small laptop window and at 4:3.
TEST(DetailsBarInPlay, TheArticleChosenComesOutFromUnderTheBarWhenItUnfolds) {
  for (const Vec2 window : {Vec2(1024, 640), Vec2(1024, 768)})
    InAnotherRun([window] {
      SCOPED_TRACE(Format("{0}x{1}", window.x, window.y));
      MapGame game({.level = WideMeadow()});
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Wait(2);
      IslandPlayer player(game);
      player.PutAwayPopups();
      game.Wait(1);
      const std::string flex = std::string(kBar) + "/Panel/btn_Flex";
      game.Tap(flex);
      game.Wait(1);
      ASSERT_TRUE(Shown("Panel/img_FlexBg"));
      const Rect board = BoardOnScreen();
      game.Tap(flex);
      game.Wait(1);
      ASSERT_FALSE(Shown("Panel/img_FlexBg")) << "folded";

      const Ptr<BaseSprite> daisy = game.Put(kDaisy, HalfUnderTheBar(game, kDaisy, board));
      game.Wait(0.5f);
      const Rect drawn = OnScreen(*daisy);
      ASSERT_TRUE(Overlap(drawn, board)) << "the daisy would stand partly under the bar";
      game.TapAt(drawn.Center());
      game.Wait(3);
      game.Tap(flex);
      game.Wait(3);
      ASSERT_TRUE(Shown("Panel/img_FlexBg/DetailsContent")) << "the bar tells of the daisy";
      EXPECT_EQ(UnderTheBar(OnScreen(*daisy)), "") << "once the bar has unfolded";
      game.Quit();
    });
}

}  // namespace
}  // namespace fern
