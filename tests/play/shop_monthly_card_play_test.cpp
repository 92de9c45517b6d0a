/*
 * These tests buy the shop's monthly card through the pretend store and follow it by taps through
 * the popup, the button on the player's panel, the card's window and the shop. Panels open and
 * goods arrive some frames after the input that causes them, so each step waits for its result
 * before the next tap. The card's state and the diamonds are read from the running game server, so
 * the helpers work only once the game has started.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads_analytics/obtain_path.h"
#include "base/errors.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/realtime.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "shop/shop_control_new.h"
#include "shop/shop_monthly_card_model.h"
#include "shop/shop_tab_type.h"
#include "shop/views/ui_shop_model_new.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kCard = 1201;
constexpr char kButton[] = "UIPlayerLevelHeroicView/btn_Monthlycard";

bool Showing(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }
// A path that finds no node counts as not shown, and so does a node whose parent is hidden, so
// this can be asked before a panel exists.
bool Shown(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}
int Diamonds() { return Coins(GAMEOBJECT_FIGURE_DIAMOND); }
ShopControl_MonthlyCardFunction& Cards() {
  return *GameServer::GetInstance().player->shopControl_new->MonthlyCardFunction;
}
void WaitForTrustedClock(Playtest& game) {
  game.WaitUntil("a trusted clock", [] { return GameServer::GetInstance().realtime->Valid(); });
}
// Waits for the popup first, so it fails if the day's goods are never announced.
void TapAwayThePopup(Playtest& game) {
  game.WaitUntil("the day's goods", [] { return Showing(UIDefine::UIMonthlyCardPopUpView); });
  game.Wait(1);
  game.Tap("UIMonthlyCardPopUpView/Panel/img_Bg/btn_Ok");
  game.Wait(1);
}

// The shop's monthly card, paid for in the pretend store, starts with its first day's goods; its button on the player's
// panel then shows, and the next day its red point leads to the window, where the day's goods are collected once.
TEST(ShopMonthlyCardInPlay, ABoughtCardPaysItsGoodsOnceADay) {
  Playtest game;
  game.Start();
  WaitForTrustedClock(game);
  game.Wait(1);
  EXPECT_FALSE(Shown(game, kButton)) << "not before it is bought";
  int diamonds = Diamonds();
  // Starts the payment directly, without opening the shop; nothing is paid until the sheet's
  // button is tapped.
  PayProxy::PayCoin(static_cast<int64_t>(PayType::USD), -1, "fern.card.shop", BI::ObtainPath::空, false);
  game.WaitUntil("the store's sheet", [] { return Showing(UIDefine::UIPretendStoreView); });
  game.Wait(1);
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  // Waits for any change rather than for 15 more, so that a wrong amount is reported by the next
  // check and not as a timeout.
  game.WaitUntil("the first day's goods", [&] { return Diamonds() != diamonds; });
  EXPECT_EQ(Diamonds(), diamonds + 15);
  EXPECT_EQ(Cards().GetMonthlyCardStatus(kCard), ShopMonthlyCardModel::ALREADY_BUY);
  game.Wait(1.5f);
  // This message may or may not be up by now, and is dismissed only if it is.
  if (Showing(UIDefine::UIPureTextPopUpView)) game.Tap("UIPureTextPopUpView/btn_OK");
  TapAwayThePopup(game);
  EXPECT_EQ(Diamonds(), diamonds + 15) << "once";

  game.WaitUntil("the card's button", [&] { return Shown(game, kButton); });
  EXPECT_FALSE(Shown(game, std::string(kButton) + "/RedPoint")) << "today's goods are taken";

  game.Away(86400);
  // The clock has to be valid again after the time away before the new day can be relied on.
  WaitForTrustedClock(game);
  game.Wait(4);
  game.WaitUntil("the red point", [&] { return Shown(game, std::string(kButton) + "/RedPoint"); });
  game.Tap(kButton);
  game.WaitUntil("the card's window", [] { return Showing(UIDefine::UIMonthlyCardView); });
  game.Wait(1);
  // Counted afresh, so that the check below measures the second day's goods alone.
  diamonds = Diamonds();
  game.Tap("UIMonthlyCardView/Panel/img_Bg/btn_Collect");
  // The second tap tries to collect twice. It may reach the button or throw because the window has
  // gone; either is accepted, and the diamonds counted below decide whether the goods came only
  // once.
  try {
    game.Tap("UIMonthlyCardView/Panel/img_Bg/btn_Collect");
  } catch (const Error&) {
    // The window had closed.
  }
  TapAwayThePopup(game);
  EXPECT_EQ(Diamonds(), diamonds + 15);
  // Two of the card's 30 days are used, one at the purchase and one here: 30 - 2 = 28.
  EXPECT_EQ(Cards().GetMonthlyCardRemainingCollectionDays(kCard), 28);
}

}  // namespace
// Once bought, the card in the shop's offers no longer shows its price: its button says whether today's goods wait
// in its window, and opens it.
TEST(ShopMonthlyCardInPlay, ABoughtCardIsNoLongerPricedInTheShop) {
  Playtest game;
  game.Start();
  WaitForTrustedClock(game);
  game.Wait(1);
  // The card's node is named after its goods id, and the path ends in a slash so that a button's
  // name can be added to it.
  const std::string card = "UIShopView_new/Panel/Bg/Pages/TabScrollPanel_" +
                           std::to_string(static_cast<int>(ShopTabType::HeroicSpecialGoodsTab)) + "/Content/" +
                           std::to_string(kCard) + "/Content/";
  // Returns once either button shows, so it serves both before and after the purchase; the caller
  // checks which of the two it is.
  const auto openOffers = [&] {
    auto model = Make<UIShopModel_new>();
    model->ShopTab_FirstShow = ShopTabType::HeroicSpecialGoodsTab;
    UIManager::GetInstance().Open(UIDefine::UIShopView_new, model);
    game.WaitUntil("the card", [&] { return Shown(game, card + "BuyButton") || Shown(game, card + "CardButton"); });
  };
  openOffers();
  EXPECT_TRUE(Shown(game, card + "BuyButton")) << "for sale";
  EXPECT_FALSE(Shown(game, card + "CardButton"));
  UIManager::GetInstance().Close(UIDefine::UIShopView_new);
  game.Wait(1);

  PayProxy::PayCoin(static_cast<int64_t>(PayType::USD), -1, "fern.card.shop", BI::ObtainPath::空, false);
  game.WaitUntil("the store's sheet", [] { return Showing(UIDefine::UIPretendStoreView); });
  game.Wait(1);
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  // Waits on the card's own status, since this test counts no diamonds.
  game.WaitUntil("bought", [] { return Cards().GetMonthlyCardStatus(kCard) == ShopMonthlyCardModel::ALREADY_BUY; });
  game.Wait(1.5f);
  if (Showing(UIDefine::UIPureTextPopUpView)) game.Tap("UIPureTextPopUpView/btn_OK");
  TapAwayThePopup(game);

  openOffers();
  EXPECT_FALSE(Shown(game, card + "BuyButton")) << "not for sale again while it runs";
  // Asserted rather than expected, because the tap below needs this button.
  ASSERT_TRUE(Shown(game, card + "CardButton"));
  game.Wait(2);
  game.Tap(card + "CardButton");
  game.WaitUntil("the card's window", [] { return Showing(UIDefine::UIMonthlyCardView); });
}

}  // namespace fern
