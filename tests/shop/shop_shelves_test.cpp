#include <gtest/gtest.h>

#include "core/game_constants.h"
#include "playtest/playtest.h"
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

}  // namespace
}  // namespace fern
