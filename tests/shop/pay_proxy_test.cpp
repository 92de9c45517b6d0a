/*
 * Pays through PayProxy for a table of prices and checks both the answer and what leaves the
 * balance. The balances are set once and carried from row to row, so the order of the rows
 * matters.
 */
#include <gtest/gtest.h>

#include "ads_analytics/obtain_path.h"
#include "base/enums.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;

struct Payment {
  PayType type;
  float price;
  const char* product;
  bool paid;
  int64_t currency;  // 0 for none
  int spent;
};

TEST(PayProxy, APriceIsTakenInWholeUnitsFromItsCurrencyOrRefused) {
  MapGame game;
  CoinProxy& coin = *GameServer::GetInstance().player->coin;
  // 40 of each.
  for (const int64_t currency :
       {GAMEOBJECT_FIGURE_GOLD, GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, GAMEOBJECT_FIGURE_DIAMOND}) {
    // Taking away the whole balance first makes the 40 exact, whatever a new game starts with.
    coin.OperationCoin(currency, coin.CoinValue(currency), MonitorOperation::Minus, BI::ObtainPath::GM);
    coin.OperationCoin(currency, 40, MonitorOperation::Plus, BI::ObtainPath::GM);
  }
  // A price of 12.9 gold takes 12: the fraction is dropped. The first heroic row spends all 40,
  // which is why a price of 1 is refused in the row after it.
  const Payment payments[] = {
      {PayType::GOLD, 12.9f, "", true, GAMEOBJECT_FIGURE_GOLD, 12},
      {PayType::GOLD_HEROIC, 40, "", true, GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, 40},
      {PayType::GOLD_HEROIC, 1, "", false, GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, 0},  // nothing left
      {PayType::DIAMOND, -1, "", false, GAMEOBJECT_FIGURE_DIAMOND, 0},
      {PayType::DIAMOND, 0, "", true, GAMEOBJECT_FIGURE_DIAMOND, 0},
      {PayType::FREE, 1000, "", true, 0, 0},
      {PayType::VIDEO_AD, 1, "", false, 0, 0},
      {PayType::USD, 1, "", false, 0, 0},
      {PayType::USD, 1, "gems.small", true, 0, 0},  // handed to the store, whatever it answers later
  };
  // The cash row with an empty product reports this error, so it is announced before the loop
  // runs.
  game.ExpectError("a cash purchase without a product id");
  for (const Payment& payment : payments) {
    // Rows with currency 0 have no balance to read; for them just the answer is checked.
    const int before = payment.currency ? coin.CoinValue(payment.currency) : 0;
    EXPECT_EQ(PayProxy::PayCoin(ToNumber(payment.type), payment.price, payment.product, BI::ObtainPath::GM),
              payment.paid)
        << ToNumber(payment.type) << " " << payment.price;
    if (payment.currency) EXPECT_EQ(before - coin.CoinValue(payment.currency), payment.spent);
  }
}

}  // namespace
}  // namespace fern
