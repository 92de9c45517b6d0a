/*
 * Loads the order and material tables into two static maps and draws the next order from them.
 * LoadConfig has to run first: until then the lookups find nothing and a draw has no rows to
 * choose from. GetValidOrder passes the rows through OrderInfo::CheckValid, which asks for type,
 * season, unlock condition and known materials in turn, and then lets jittered weights decide. The
 * pointers handed out lead into the maps themselves, so they hold only until the tables are read
 * again.
 */
#include "newhome/orders/order_config.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "illustration/illustration_library.h"
#include "newhome/orders/order_system_data.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "platform/app/random.h"

namespace fern {
namespace {

constexpr int kMaterialSlots = 5;
// A weight of 20 is drawn as 15 to 25, so a row more than 10 below the heaviest candidate cannot
// win.
constexpr int kWeightJitter = 5;

bool OwnedInBook(int articleId) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->illustration) return false;
  const int chain = TableRow("table_merge", articleId).Int("ChainGroupID", 0);
  return player->illustration->Controller.IsOwnedIllustration(chain, articleId);
}

}  // namespace

// Both bounds count: 3 to 7 accepts 3 and 7. A condition of another type is never met, which keeps
// its row out of the draw.
bool Condition::CheckValid(int value) const {
  if (ConditionType != ConditionType::HOME_LEVEL && ConditionType != ConditionType::HOME_DECORATION) return false;
  return ConditionParam1 <= value && value <= ConditionParam2;
}

bool Condition::CheckUnlock(int value) const {
  if (ConditionType != ConditionType::HOME_LEVEL && ConditionType != ConditionType::HOME_DECORATION) return false;
  return value == ConditionParam1;
}

int OrderInfo::CookTime() const {
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  const float buff = pass ? pass->OrderBuff() : 0.0f;
  // A bonus shortens the time when it is negative: 90 seconds at -0.25 give 67.5, cut to 67.
  const float time = std::floor((1.0f + buff) * static_cast<float>(cookTime));
  return std::max(1, static_cast<int>(time));
}

bool OrderInfo::InSeason(fern::OrderSeason season) const { return HasSeason(OrderSeason, season); }

bool OrderInfo::CheckValid(int value, fern::OrderSeason season, fern::OrderType type) const {
  if (OrderType != type) return false;
  // Flowers skip the season test. A food row without season bits shares none with any season, so
  // it is never drawn.
  if (OrderType == OrderType::FOOD && !InSeason(season)) return false;
  if (Condition && !Condition->CheckValid(value)) return false;
  for (const Goods& goods : NeedGoods) {
    if (goods.UnlockId != -1 && !OwnedInBook(goods.UnlockId)) return false;
  }
  return true;
}

bool OrderInfo::CheckUnlock(int value, fern::OrderType type) const {
  return OrderType == type && (!Condition || Condition->CheckUnlock(value));
}

void OrderConfig::LoadConfig() {
  if (loaded) return;
  orderInfos.Clear();
  for (const std::string& id : TableDatas::GetIds(ORDER_CSV)) {
    const TableRow row(ORDER_CSV, id);
    OrderInfo info;
    info.Id = ParseInt(id);
    info.OrderType = static_cast<OrderType>(row.Int("OrderType", 1));
    const int unlock = row.Int("Unlock1", 0);
    // An Unlock1 of 0 leaves the condition empty, and CheckValid and CheckUnlock then accept any
    // value.
    if (unlock != 0) {
      info.Condition.emplace(static_cast<ConditionType>(unlock), row.Int("Parameter1", 0), row.Int("Parameter2", 0));
    }
    info.OrderSeason = static_cast<OrderSeason>(row.Int("Season", 0));
    info.ShowIcon = row.Int("ShowIcon", 0) == 1;
    info.cookTime = row.Int("Time", 0);
    info.PerGoodsCost = row.Int("Diamond", 0);
    info.Weight = row.Int("Weight", 0);
    info.CookGoods = Goods(row.Int("Recipe", 0), row.Int("RecipeNum", 0), -1);
    for (int i = 1; i <= kMaterialSlots; ++i) {
      const int item = row.Int(Format("Item{0}", i), 0);
      const int count = row.Int(Format("Num{0}", i), 0);
      // An empty slot is passed over rather than ending the list.
      if (item > 0 && count > 0) info.NeedGoods.emplace_back(item, count, row.Int(Format("OrderUnlock{0}", i), -1));
    }
    info.Tips = row.Text("Tips");
    orderInfos.Set(info.Id, std::move(info));
  }
  foodInfos.Clear();
  for (const std::string& id : TableDatas::GetIds(FOOD_CSV)) {
    const TableRow row(FOOD_CSV, id);
    FoodInfo info;
    info.Id = ParseInt(id);
    info.OrderType = static_cast<OrderType>(row.Int("OrderType", 1));
    info.OrderSeason = static_cast<OrderSeason>(row.Int("Season", 0));
    info.IsSole = row.Int("Sole", 0) == 1;
    foodInfos.Set(info.Id, info);
  }
  loaded = true;
}

const OrderInfo* OrderConfig::GetOrderInfo(int id) { return orderInfos.Find(id); }

const FoodInfo* OrderConfig::GetFoodInfo(int id) { return foodInfos.Find(id); }

std::string OrderConfig::GetOrderCSV(int id, const char* column) {
  return std::string(TableDatas::GetData(ORDER_CSV, id, column).value_or(""));
}

std::string OrderConfig::GetFoodCSV(int id, const char* column) {
  return std::string(TableDatas::GetData(FOOD_CSV, id, column).value_or(""));
}

const OrderInfo* OrderConfig::GetValidOrder(int value, OrderSeason season, const OrderSystemData& record,
                                            OrderType type) {
  std::vector<OrderInfo*> candidates;
  for (auto& [id, info] : orderInfos) {
    // Open orders are kept by their row's id, so a row already open cannot be drawn a second time.
    if (record.ContainsOrder(id) || !info.CheckValid(value, season, type)) continue;
    candidates.push_back(&const_cast<OrderInfo&>(info));
  }
  if (candidates.empty()) return nullptr;
  for (OrderInfo* info : candidates) {
    // The weights are settled before the sort, because a comparison that drew afresh each time
    // would give the sort contradictory answers.
    info->RuntimeWeight = platform::Random::Range(info->Weight - kWeightJitter, info->Weight + kWeightJitter + 1);
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const OrderInfo* a, const OrderInfo* b) { return a->RuntimeWeight > b->RuntimeWeight; });
  return candidates.front();
}

}  // namespace fern
