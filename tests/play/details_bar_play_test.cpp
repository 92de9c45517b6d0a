#include <gmock/gmock.h>

#include <vector>

#include "config/localization.h"
#include "core/bus/game_notifycation.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "sprites/sprite_proxy.h"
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

// The bar folds out, tells about the chosen article and sells it for its price.
TEST(DetailsBarInPlay, ItDescribesTheChosenArticleAndSellsIt) {
  MapGame game;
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
  game.Tap(std::string(kBar) + "/Panel/img_FlexBg/BtnContent/btn_Sell");
  game.Settle();
  EXPECT_EQ(game.CountOf(kDaisy), 0);
  EXPECT_TRUE(Shown("Panel/img_FlexBg/text_Empty"));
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

}  // namespace
}  // namespace fern
