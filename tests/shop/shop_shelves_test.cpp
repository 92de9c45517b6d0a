#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "playtest/playtest.h"
#include "shop/shop_control_new.h"
#include "shop/shop_table_data.h"
#include "shop/ui_shop_table_data_center.h"

namespace fern {
namespace {

// A map's shop sells the currencies that are spent on that map: the old homeland's Stamina (1009), gold and ore are
// no use on the new homeland, whose workers spend energy of their own, nor is the new homeland's gold on the old one.
// A goods bought on the wrong map would land where the player never spends it.
TEST(ShopShelves, EachMapsShopSellsOnlyTheCurrenciesSpentThere) {
  Playtest game;
  game.Start();
  UIShopTableDataCenter& shop = UIShopTableDataCenter::GetInstance();
  shop.Init();
  const struct {
    int level;
    std::vector<GoodsType> foreign;
  } maps[] = {
      {GameConstants::HeroicInstanceLevelID, {GoodsType::PHYSICAL, GoodsType::GOLD, GoodsType::ORE}},
      {GameConstants::HomeLandLevelID, {GoodsType::GOLD_HEROIC, GoodsType::PHYSICAL_HEROIC}},
  };
  for (const auto& map : maps) {
    int goodsSeen = 0;
    for (const auto& [id, group] : shop.ShopGroupTableDataDic) {
      if (group.levelID != map.level) continue;
      for (const int goodsId : group.goodsIDs) {
        const ShopGoodsTableData* goods = shop.Goods(goodsId);
        if (!goods) continue;
        ++goodsSeen;
        for (const ShopGoodsItemTableData& item : goods->goodsItemDataList) {
          for (const GoodsType foreign : map.foreign)
            EXPECT_NE(item.goodsType, foreign) << "goods " << goodsId << " of group " << id << " on map " << map.level;
        }
      }
    }
    EXPECT_GT(goodsSeen, 0) << "map " << map.level << " has goods of its own";
  }
}

// New goods, paid for with diamonds, bring goods other than those on the page: three of the four boxes and bundles
// take turns, and the logs that the island's gold buys stay. A draw that gave the same set took the diamonds for
// nothing.
TEST(ShopShelves, NewGoodsBringOtherGoodsAndKeepTheLogs) {
  constexpr int kGoodsPage = 10;
  constexpr int kLogs = 513;
  Playtest game;
  game.Start();
  ShopControl_new& shop = *GameServer::GetInstance().player->shopControl_new;
  auto offered = [&] {
    std::set<int> goods;
    for (const auto& [group, ids] : shop.data->pageRandomGoodsIDs.At(kGoodsPage)) goods.insert(ids.begin(), ids.end());
    return goods;
  };
  shop.PageRefreshFunction->ManualRefreshPage(kGoodsPage);
  std::set<std::set<int>> seen;
  for (int draw = 0; draw < 40; ++draw) {
    const std::set<int> before = offered();
    shop.PageRefreshFunction->ManualRefreshPage(kGoodsPage);
    const std::set<int> after = offered();
    ASSERT_NE(after, before) << "draw " << draw;
    EXPECT_EQ(after.size(), 8u);  // the day's four, three of the four boxes and bundles, and the logs
    EXPECT_TRUE(after.contains(kLogs));
    seen.insert(after);
  }
  EXPECT_GT(seen.size(), 2u);
}

}  // namespace
}  // namespace fern
