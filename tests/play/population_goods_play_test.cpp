/*
 * Buys from the goods item of the population window by tapping its button, then compares creature
 * counts, and in the limited case gold, with values read beforehand. Small tables given to each
 * game decide the offer: a creature's chain group leads to a goods number, and that number to a
 * shop row with price and limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads_analytics/obtain_path.h"
#include "ai/views/ui_population_view.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "shop/shop_control_new.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kSquirrel = 40101;
constexpr int kGold = 1000;
constexpr char kItem[] = "UIPopulationView/Panel/img_Bg/img_ContentBg/Content/GoodsItem";

// The squirrels' group sells a squirrel for 12.7 gold, twice at most.
MapSetup LimitedSquirrels(std::string_view limit) {
  // The limit text fills the last two columns of the shop row, so it must bring its own comma:
  // "2,2" gives LimitedType 2 and LimitQuantity 2.
  return {.rows = {{"table_merge", "id,ChainGroupID,TEMP\n40101,401,0\n40102,401,0"},
                   {"table_creature", "id,Population,MaxMarking\n40101,2,1\n40102,3,1"},
                   {"table_encyclopaedia", "id,GoodsID\n401,9001"},
                   {"table_shop_new",
                    "id,GoodsType,IDOrNumber_GoodsType,GoodsImageID,CurrencyType,InitialPrice,"
                    "GoodsNameKey,LimitedType,LimitQuantity\n9001,524288,40101,40101,2,12.7,"
                    "人口界面商店标题," +
                        std::string(limit)}}};
}

// An empty part asks about the goods item itself. A hidden ancestor also makes the answer false.
bool Shown(MapGame& game, std::string_view part) {
  return game.Find(std::string(kItem) + std::string(part))->ActiveInHierarchy();
}

void OpenWindow(MapGame& game) {
  UIManager::GetInstance().Open(UIDefine::UIPopulationView);
  game.Wait(2);
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPopulationView));
}

TEST(PopulationGoods, ASquirrelBoughtInPlaceCostsItsWholePriceOnceAndTheLastIsRefused) {
  MapGame game(LimitedSquirrels("2,2"));
  game.Put(kSquirrel, {-4, 3});
  game.Put(kSquirrel, {-3, 3});
  game.Settle();
  // Three purchases at 12 would take 36, so with 100 added the third tap is refused by the limit
  // and not for want of gold.
  CoinHelper::OperationNumber(kGold, 100, MonitorOperation::Plus, BI::ObtainPath::GM);
  OpenWindow(game);
  ASSERT_TRUE(Shown(game, "")) << "the group has its goods";
  EXPECT_TRUE(Shown(game, "/btn_Buy/img_CurrencyIcon_Gold"));
  EXPECT_FALSE(Shown(game, "/btn_Buy/go_FreeText"));
  const int squirrels = game.CountOf(kSquirrel);
  const int gold = game.Coins(kGold);
  for (int bought = 1; bought <= 3; ++bought) {
    game.Tap(std::string(kItem) + "/btn_Buy");
    game.Wait(2);
    // Taps 1, 2 and 3 expect 1, 2 and 2 new squirrels, with 12, 24 and 24 gold gone.
    const int expected = std::min(bought, 2);
    EXPECT_EQ(game.CountOf(kSquirrel), squirrels + expected) << "after tap " << bought;
    EXPECT_EQ(game.Coins(kGold), gold - 12 * expected) << "12.7 gold is charged as 12, and a third is refused";
  }
  EXPECT_EQ(GameServer::GetInstance().player->shopControl_new->GetGoodsRemainingCount(9001), 0);
}

TEST(PopulationGoods, AFreeGoodsWithoutALimitDropsOneAtEveryTap) {
  // The shop row has price 0 and no limit columns. Group 402 has no encyclopaedia row, so only
  // group 401 is given goods.
  MapGame game({.rows = {{"table_merge", "id,ChainGroupID,TEMP\n40101,401,0\n40103,402,0"},
                         {"table_creature", "id,Population,MaxMarking\n40101,2,1\n40103,1,2"},
                         {"table_encyclopaedia", "id,GoodsID\n401,9001"},
                         {"table_shop_new",
                          "id,GoodsType,IDOrNumber_GoodsType,GoodsImageID,CurrencyType,InitialPrice,"
                          "GoodsNameKey\n9001,524288,40101,40101,1,0,人口界面商店标题"}}});
  game.Put(kSquirrel, {-4, 3});
  game.Put(40103, {-2, 3});
  game.Settle();
  OpenWindow(game);
  ASSERT_TRUE(Shown(game, ""));
  EXPECT_TRUE(Shown(game, "/btn_Buy/go_FreeText")) << "a free goods";
  const int squirrels = game.CountOf(kSquirrel);
  for (int bought = 0; bought < 3; ++bought) {
    game.Tap(std::string(kItem) + "/btn_Buy");
    game.Wait(2);
  }
  EXPECT_EQ(game.CountOf(kSquirrel), squirrels + 3) << "no limit: every tap drops one";
}

}  // namespace
}  // namespace fern
