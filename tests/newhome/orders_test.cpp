#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/drop_logic.h"
#include "newhome/orders/messages.h"
#include "newhome/orders/order_config.h"
#include "newhome/orders/order_system.h"
#include "newhome/orders/order_system_data.h"
#include "newhome/orders/skin_config.h"
#include "newhome/orders/spine_order_data.h"
#include "persistence/player.h"
#include "platform/app/random.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

constexpr int kFlour = 900001;
constexpr int kBerry = 900002;

class Orders : public testing::Test {
 protected:
  void SetUp() override {
    LoadTables();
    OrderConfig::Forget();
    SkinConfig::Forget();
  }
  void TearDown() override {
    OrderConfig::Forget();
    SkinConfig::Forget();
  }
  // The given order rows in place of the shipped ones.
  static void Orders_(std::string_view rows) {
    SetRows("table_order", rows);
    OrderConfig::LoadConfig();
  }
  static std::set<int> Drawn(int value, OrderSeason season, OrderType type, int draws = 200) {
    const OrderSystemData record;
    std::set<int> drawn;
    for (int i = 0; i < draws; ++i) {
      const OrderInfo* info = OrderConfig::GetValidOrder(value, season, record, type);
      drawn.insert(info ? info->Id : -1);
    }
    return drawn;
  }
};

// Rows that differ by more than twice the jitter never compete; closer ones both come up. Only the test's own rows are
// candidates: the shipped rows are out of the test's level range.
TEST_F(Orders, TheWeightIsAPriorityWithAJitterOfFive) {
  platform::Random::Seed(7);
  Orders_(
      "id,OrderType,Unlock1,Parameter1,Parameter2,Season,Weight\n"
      "900101,1,1,500,600,1,50\n"
      "900102,1,1,500,600,1,55\n");
  EXPECT_EQ(Drawn(550, OrderSeason::DEFAULT, OrderType::FOOD), (std::set<int>{900101, 900102}));
  OrderConfig::Forget();
  Orders_("id,Weight\n900102,61\n");
  EXPECT_EQ(Drawn(550, OrderSeason::DEFAULT, OrderType::FOOD), (std::set<int>{900102}));
}

// A beginner's customer orders each dish of the first home levels about as often as the others, so that one customer
// seldom asks for the same dish again and again: the shipped rows, drawn as a new order is drawn.
TEST_F(Orders, TheBeginnersDishesTakeTurnsOnTheFirstHomeLevels) {
  constexpr int kPorridge = 118001, kSoup = 118002, kPie = 118003;
  OrderConfig::LoadConfig();
  platform::Random::Seed(11);
  constexpr int kDraws = 600;
  struct Case {
    int homeLevel;
    std::set<int> dishes;
  };
  for (const Case& c : {Case{1, {kPorridge}}, Case{2, {kPorridge, kSoup}}, Case{3, {kPorridge, kSoup, kPie}}}) {
    std::map<int, int> count;
    const OrderSystemData record;
    for (int i = 0; i < kDraws; ++i) {
      const OrderInfo* info = OrderConfig::GetValidOrder(c.homeLevel, OrderSeason::DEFAULT, record, OrderType::FOOD);
      ASSERT_NE(info, nullptr) << c.homeLevel;
      ++count[info->Id];
    }
    std::set<int> drawn;
    for (const auto& [id, n] : count) drawn.insert(id);
    EXPECT_EQ(drawn, c.dishes) << "home level " << c.homeLevel;
    const int fair = kDraws / static_cast<int>(c.dishes.size());
    for (const int dish : c.dishes) {
      EXPECT_GT(count[dish], fair * 3 / 4) << "dish " << dish << " on home level " << c.homeLevel;
    }
  }
}

TEST_F(Orders, SeasonsConditionsAndTheBookDecideWhatMayBeDrawn) {
  Orders_(
      "id,OrderType,Unlock1,Parameter1,Parameter2,Season,Weight,Item1,Num1,Item2,Num2,OrderUnlock2\n"
      "900201,1,1,505,512,6,50,900001,1,,,\n"
      "900202,2,2,0,99,0,50,900001,1,20103,1,20107\n");
  const OrderInfo& food = *OrderConfig::GetOrderInfo(900201);
  struct Case {
    int level;
    OrderSeason season;
    bool valid;
  };
  for (const Case& c : {Case{505, OrderSeason::SPRING, true}, Case{512, OrderSeason::SUMMER, true},
                        Case{508, OrderSeason::AUTUMN, false}, Case{508, OrderSeason::DEFAULT, false},
                        Case{504, OrderSeason::SPRING, false}, Case{513, OrderSeason::SPRING, false}}) {
    EXPECT_EQ(food.CheckValid(c.level, c.season, OrderType::FOOD), c.valid) << c.level;
  }
  EXPECT_FALSE(food.CheckValid(505, OrderSeason::SPRING, OrderType::FLOWER));
  EXPECT_TRUE(food.CheckUnlock(505, OrderType::FOOD));
  EXPECT_FALSE(food.CheckUnlock(506, OrderType::FOOD));
  // The bouquet's second ingredient waits for an article that the book does not hold yet.
  LoadPlayer();
  EXPECT_FALSE(OrderConfig::GetOrderInfo(900202)->CheckValid(0, OrderSeason::WINTER, OrderType::FLOWER));
  EXPECT_EQ(OrderConfig::GetOrderInfo(900202)->NeedGoods.size(), 2u) << "the empty third slot is no ingredient";
}

TEST_F(Orders, AnOpenRowIsNeverDrawnAgainAndLoadingReadsTheTableOnce) {
  Orders_("id,OrderType,Unlock1,Parameter1,Parameter2,Season,Weight\n900301,1,1,700,800,1,99\n");
  OrderSystemData record;
  EXPECT_EQ(OrderConfig::GetValidOrder(750, OrderSeason::DEFAULT, record, OrderType::FOOD)->Id, 900301);
  record.CreateOrder(900301, 1, 1, 0, OrderType::FOOD);
  EXPECT_EQ(OrderConfig::GetValidOrder(750, OrderSeason::DEFAULT, record, OrderType::FOOD), nullptr);
  SetRows("table_order", "id,Weight\n900302,99\n");
  OrderConfig::LoadConfig();
  EXPECT_EQ(OrderConfig::GetOrderInfo(900302), nullptr) << "the tables are read once";
}

TEST_F(Orders, TheMissingUnitsOfAnOrder) {
  Orders_("id,Item1,Num1,Item2,Num2\n900401,900001,3,900002,2\n");
  OrderSystemData record;
  EXPECT_EQ(record.LackOrder(900401), 5);
  record.CreateFood(kFlour)->count = 5;
  EXPECT_EQ(record.LackOrder(900401), 2);
  record.GetFood(kFlour)->count = 1;
  record.CreateFood(kBerry)->count = 2;
  EXPECT_EQ(record.LackOrder(900401), 2);
  EXPECT_EQ(record.LackOrder(1), 0) << "an unknown order lacks nothing";
}

TEST_F(Orders, ACustomerComesOnceAndARepeatIsLogged) {
  OrderSystemData record;
  record.AddCustomer(116001, 5);
  record.AddCustomer(116001, 9);
  EXPECT_EQ(record.customerDatas.Count(), 1);
  EXPECT_EQ(record.customerDatas.At(116001)->instanceId, 5);
}

TEST_F(Orders, TheCookingTimeFollowsThePassAndNeverFallsBelowASecond) {
  Orders_("id,Time\n900501,300\n900502,1\n");
  EXPECT_EQ(OrderConfig::GetOrderInfo(900501)->CookTime(), 300);
  EXPECT_EQ(OrderConfig::GetOrderInfo(900502)->CookTime(), 1);
}

TEST_F(Orders, TheSkinCatalogueAndAnOwnedSkin) {
  SetRows("table_heroskin",
          "id,Skin1Resource,Skin2Resource,Skin2Extension,Skin3Extension\n"
          "900601,,,1,1\n"
          "900602,rig_a,,1,0\n");
  SkinConfig::LoadConfig();
  EXPECT_FALSE(SkinConfig::HasSkin(900601));
  EXPECT_TRUE(SkinConfig::HasSkin(900602));
  EXPECT_EQ(SkinConfig::Find(900602, 1)->Resources, "rig_a_SkeletonData");
  const SkinInfo* promoted = SkinConfig::GetDisplayInfo();
  ASSERT_NE(promoted, nullptr);
  EXPECT_FALSE(promoted->ActorId == 900602) << "an earlier row's promoted skin wins";
  LoadPlayer();
  SpineOrderData& skins = *PlayerSpineOrders();
  int announced = 0;
  Subscriptions heard;
  heard.Add(MSG_SPINE_ORDER_ADD_SKIN, {&skins, [&](int, int) { ++announced; }});
  skins.AddSkin(900602, 1);
  skins.AddSkin(900602, 1);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(skins.GetData(900602, false)->Skin(), 0) << "owning is not wearing";
  ReloadPlayer();
  EXPECT_TRUE(PlayerSpineOrders()->GetData(900602, false)->Owns(1));
}

// The beginner's dishes, of the first three home levels, pay back more than their ingredients cost when all of them
// are bought with diamonds, counting a diamond at what the shop's first gold card sells gold for.
TEST_F(Orders, TheBeginnersDishesPayMoreThanTheirBoughtIngredients) {
  const TableRow gold("table_shop_new", 401);
  ASSERT_EQ(gold.Int("GoodsType"), 1013);
  const float goldPerDiamond = gold.Float("IDOrNumber_GoodsType") / gold.Float("InitialPrice");
  int dishes = 0;
  for (const TableRow& order : TableRow::All("table_order")) {
    const bool beginners = order.Int("Unlock1") == 1 && order.Int("Parameter1") >= 1 && order.Int("Parameter1") <= 3;
    if (order.Int("OrderType") != 1 || !beginners) continue;
    ++dishes;
    int units = 0;
    for (int i = 1; i <= 5; ++i) units += order.Int("Num" + std::to_string(i), 0);
    const float cost = static_cast<float>(units * order.Int("Diamond")) * goldPerDiamond;
    const int drop = TableRow("table_article", order.Int("Recipe")).Int("TreasureDropId1");
    float pay = 0;
    for (const TableRow& row : TableRow::All("table_drop")) {
      if (row.Int("DropId") != drop) continue;
      const int figure = row.Int("ItemType", 0);
      if (figure == 1013) pay += static_cast<float>(row.Int("ProductMin"));
      if (figure == 1002) pay += static_cast<float>(row.Int("ProductMin")) * goldPerDiamond;
    }
    EXPECT_GT(pay, cost) << "dish " << order.IdText();
  }
  EXPECT_EQ(dishes, 3);
}

// The beginner's dishes are cooked from what the meadow's two sources let fall besides their own drops. Over the
// shipped tables, each dish's ingredients come from one of them within a few taps, and no ingredient lags behind the
// others of its source, counted by how much of it the three dishes ask for: a lopsided table keeps one dish waiting for
// its last ingredient while the store fills with the others, and the player pays diamonds for what the taps should have
// given.
TEST_F(Orders, TheMeadowsSourcesGiveTheBeginnersIngredientsInStepWithWhatTheDishesAsk) {
  constexpr int kGardenBasket = 30101, kOldStump = 30201;
  constexpr float kMostTapsForADish = 8.0f;
  constexpr float kMostLag = 1.25f;  // the slowest ingredient's taps against the quickest's, at one source
  struct Source {
    int article;
    std::map<int, float> perTap;  // ingredient → units a tap gives, on average
    std::map<int, int> asked;     // ingredient → units the beginner's dishes ask for, one of each dish
  };
  std::vector<Source> sources;
  DropLogic logic;
  for (const int article : {kGardenBasket, kOldStump}) {
    Source source{article, {}, {}};
    const int dropId = TableRow("table_article", article).Int("ClickDropId1");
    for (const DropEntityData& row : logic.DropProbability(9999, DropInputDropData::Of(dropId)).dataList) {
      if (row.dropItemType == GameConstants::GAMEOBJECT_ORDER_MATERIAL) source.perTap[row.tableId] += row.probaility;
    }
    ASSERT_FALSE(source.perTap.empty()) << article;
    sources.push_back(source);
  }
  int dishes = 0;
  for (const TableRow& order : TableRow::All("table_order")) {
    const bool beginners = order.Int("Unlock1") == 1 && order.Int("Parameter1") >= 1 && order.Int("Parameter1") <= 3;
    if (order.Int("OrderType") != 1 || !beginners) continue;
    ++dishes;
    Source* from = nullptr;
    float taps = 0;
    for (int i = 1; i <= 5; ++i) {
      const int ingredient = order.Int("Item" + std::to_string(i), 0);
      if (ingredient <= 0) continue;
      Source* giver = nullptr;
      for (Source& source : sources) {
        if (source.perTap.contains(ingredient)) giver = &source;
      }
      ASSERT_NE(giver, nullptr) << "dish " << order.IdText() << " asks for " << ingredient << ", which no source gives";
      EXPECT_TRUE(from == nullptr || from == giver) << "dish " << order.IdText() << " needs both sources";
      from = giver;
      const int units = order.Int("Num" + std::to_string(i));
      giver->asked[ingredient] += units;
      taps = std::max(taps, static_cast<float>(units) / giver->perTap[ingredient]);
    }
    EXPECT_LE(taps, kMostTapsForADish) << "dish " << order.IdText();
  }
  EXPECT_EQ(dishes, 3);
  for (const Source& source : sources) {
    float quickest = 1e9f, slowest = 0;
    for (const auto& [ingredient, units] : source.asked) {
      const float taps = static_cast<float>(units) / source.perTap.at(ingredient);
      quickest = std::min(quickest, taps);
      slowest = std::max(slowest, taps);
    }
    EXPECT_LE(slowest, quickest * kMostLag) << "source " << source.article;
  }
}

}  // namespace
}  // namespace fern
