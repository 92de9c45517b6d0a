/*
 * Plays the popup that sells missing gold for diamonds, running a whole game for each case. Offer
 * sets the purse and opens the popup for a price, ExpectSale and ExpectNoSale tap its buy button,
 * and the purse and the open panels are then checked. The rate row has to be in the tables when
 * the game starts, and the purse has to be set before the popup opens.
 */
#include <gtest/gtest.h>

#include "ads_analytics/obtain_path.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "progression/views/ui_insufficient_coins_model.h"
#include "progression/views/ui_insufficient_coins_presenter.h"
#include "progression/views/ui_insufficient_coins_view.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int64_t kGold = GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT;
constexpr int64_t kDiamond = GAMEOBJECT_FIGURE_DIAMOND;

struct Sale {
  const char* rate;
  int owned;
  int price;
  int missing;
  int diamonds;
};

// Sets the purse, opens the popup for the price, and gives its presenter.
UIInsufficientCoinsPresenter& Offer(MapGame& game, int gold, int diamonds, int price) {
  CoinProxy& coin = *GameServer::GetInstance().player->coin;
  // Taking away exactly what is held empties the purse first, so the amounts added next are the
  // final ones whatever the game starts with.
  coin.OperationCoin(kGold, coin.CoinValue(kGold), MonitorOperation::Minus, BI::ObtainPath::GM);
  coin.OperationCoin(kGold, gold, MonitorOperation::Plus, BI::ObtainPath::GM);
  coin.OperationCoin(kDiamond, coin.CoinValue(kDiamond), MonitorOperation::Minus, BI::ObtainPath::GM);
  coin.OperationCoin(kDiamond, diamonds, MonitorOperation::Plus, BI::ObtainPath::GM);
  const auto model = Make<UIInsufficientCoinsModel>();
  model->coinQuantityOfRequired = price;
  UIManager::GetInstance().Open(UIDefine::UIInsufficientCoinsView, model);
  game.Wait(0.5f);
  return UIManager::GetInstance().GetPanelView<UIInsufficientCoinsView>(UIDefine::UIInsufficientCoinsView)->Presenter();
}

// The rate is read once a run, so each case plays in a game of its own.
void ExpectSale(const Sale& sale) {
  MapGame game({.rows = {{"table_baseconfig", Format("id,Parameter1\n434,{0}", sale.rate)}}});
  UIInsufficientCoinsPresenter& offer = Offer(game, sale.owned, 100, sale.price);
  EXPECT_EQ(offer.MissingQuantity(), sale.missing);
  EXPECT_EQ(offer.PriceOfDiamond(), sale.diamonds);
  game.Tap("UIInsufficientCoinsView/UIBuyButton");
  game.Wait(0.5f);
  // Only the missing gold is added, so the purse ends at the price itself.
  EXPECT_EQ(game.Coins(kGold), sale.price);
  EXPECT_EQ(game.Coins(kDiamond), 100 - sale.diamonds);
  EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIInsufficientCoinsView));
}

// Offers 500 gold's worth to a purse of 320 and expects the tap to close the popup with both
// currencies untouched.
void ExpectNoSale(const char* rate, int diamonds) {
  MapGame game({.rows = {{"table_baseconfig", Format("id,Parameter1\n434,{0}", rate)}}});
  // The string_view compares the characters, where two plain char pointers would compare
  // addresses.
  if (std::string_view(rate) == "0") game.ExpectError("gives no gold per diamond");
  Offer(game, 320, diamonds, 500);
  game.Tap("UIInsufficientCoinsView/UIBuyButton");
  game.Wait(0.5f);
  EXPECT_EQ(game.Coins(kGold), 320);
  EXPECT_EQ(game.Coins(kDiamond), diamonds);
  EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIInsufficientCoinsView));
}

// 500 - 320 leaves 180 missing, and at 10 gold a diamond that costs 18.
TEST(InsufficientCoins, TheMissingGoldCostsItsShareOfDiamondsAndLeavesTheWholePrice) {
  ExpectSale({"10", 320, 500, 180, 18});
}

// 15 / 7 is a little over 2, so 3 diamonds are taken, yet the purse gets 15 gold and not 21.
TEST(InsufficientCoins, ThePriceInDiamondsIsRoundedUp) { ExpectSale({"7", 0, 15, 15, 3}); }

TEST(InsufficientCoins, WithoutARateTheGoldIsNotForSale) { ExpectNoSale("0", 100); }

// The missing 180 gold would cost 18 diamonds and only 5 are held.
TEST(InsufficientCoins, WithoutEnoughDiamondsNoGoldIsGiven) { ExpectNoSale("10", 5); }

// Owning exactly the price counts as enough: the popup goes without a tap and no diamond is spent.
TEST(InsufficientCoins, EnoughGoldAfterAllClosesThePopupOnTheNextFrame) {
  MapGame game;
  Offer(game, 500, 100, 500);
  EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIInsufficientCoinsView));
  EXPECT_EQ(game.Coins(kDiamond), 100);
}

}  // namespace
}  // namespace fern
