#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "newhome/orders/order_season.h"
#include "newhome/orders/order_types.h"

namespace fern {

class OrderSystemData;

// An article and how many of it; UnlockId is an article the book must hold first, or -1.
struct Goods {
  Goods(int id, int count, int unlockId) : Id(id), Count(count), UnlockId(unlockId) {}
  int Id = 0;
  int Count = 0;
  int UnlockId = -1;
};

// What unlocks an order row: the check value lies between the two bounds.
struct Condition {
  Condition(fern::ConditionType type, int first, int second)
      : ConditionType(type), ConditionParam1(first), ConditionParam2(second) {}
  bool CheckValid(int value) const;
  // True only at the value that unlocks it.
  bool CheckUnlock(int value) const;

  fern::ConditionType ConditionType = fern::ConditionType::NONE;
  int ConditionParam1 = 0;
  int ConditionParam2 = 0;
};

// A material of the orders: food or flower, and its seasons.
struct FoodInfo {
  int Id = 0;
  fern::OrderType OrderType = fern::OrderType::FOOD;
  fern::OrderSeason OrderSeason = fern::OrderSeason::UNKNOWN;
  bool IsSole = false;
};

// One row of the order table: the dish, its materials, its cooking time and when it may be drawn.
struct OrderInfo {
  // In seconds, after the season pass's bonus; never below 1.
  int CookTime() const;
  // The check value is the home level for food and the decoration progress for flowers.
  bool CheckValid(int value, fern::OrderSeason season, fern::OrderType type) const;
  bool CheckUnlock(int value, fern::OrderType type) const;
  bool InSeason(fern::OrderSeason season) const;

  int Id = 0;
  fern::OrderType OrderType = fern::OrderType::FOOD;
  std::optional<fern::Condition> Condition;
  fern::OrderSeason OrderSeason = fern::OrderSeason::UNKNOWN;
  bool ShowIcon = false;
  std::vector<Goods> NeedGoods;
  int cookTime = 0;
  int PerGoodsCost = 0;
  int Weight = 0;
  Goods CookGoods{0, 0, -1};
  std::string Tips;
  int RuntimeWeight = 0;  // the last draw's jittered weight
};

// The order and material tables, read once for the life of the game.
class OrderConfig {
 public:
  static constexpr const char* ORDER_CSV = "table_order";
  static constexpr const char* FOOD_CSV = "table_order_material";

  static void LoadConfig();
  static const OrderInfo* GetOrderInfo(int id);
  static const FoodInfo* GetFoodInfo(int id);
  // Draws the next order among the rows that may be drawn now and are not open already; none when there is none.
  static const OrderInfo* GetValidOrder(int value, OrderSeason season, const OrderSystemData& record, OrderType type);
  static std::string GetOrderCSV(int id, const char* column);
  static std::string GetFoodCSV(int id, const char* column);

  static const OrderedMap<int, OrderInfo>& OrderInfos() { return orderInfos; }
  static const OrderedMap<int, FoodInfo>& FoodInfos() { return foodInfos; }
  // For tests: reads the tables again at the next load.
  static void Forget() { loaded = false; }

 private:
  static inline bool loaded = false;
  static inline OrderedMap<int, OrderInfo> orderInfos;
  static inline OrderedMap<int, FoodInfo> foodInfos;
};

// Whether a set of season flags holds a season.
inline bool HasSeason(OrderSeason set, OrderSeason season) {
  return (static_cast<int>(set) & static_cast<int>(season)) != 0;
}

}  // namespace fern
