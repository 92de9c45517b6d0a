/*
 * Keeps the order game's record in maps: open orders and materials by their own id, food customers
 * by table id. Creating an entry stores it and hands back the same object, so what a caller then
 * changes on it changes the record. Lookups give null for an id that is not there. LackOrder joins
 * the stock with the order config to tell how far an order is from being cooked.
 */
#include "newhome/orders/order_system_data.h"

#include <algorithm>

#include "base/format.h"
#include "core/logger.h"
#include "newhome/orders/order_config.h"

namespace fern {

void OrderItemData::ListFields(FieldList& fields) {
  fields.Add("Id", Id);
  fields.Add("ActorId", ActorId);
  fields.Add("InstanceId", InstanceId);
  fields.Add("State", State);
  fields.Add("LeftTime", LeftTime);
  fields.Add("TimeStamp", TimeStamp);
  fields.Add("Type", Type);
}

void FoodItemData::ListFields(FieldList& fields) {
  fields.Add("Id", Id);
  fields.Add("count", count);
}

void CustomerData::ListFields(FieldList& fields) {
  fields.Add("tableId", tableId);
  fields.Add("instanceId", instanceId);
}

void OrderSystemData::ListFields(FieldList& fields) {
  fields.Add("savedOrderSeason", savedOrderSeason);
  fields.Add("orderItemDatas", orderItemDatas);
  fields.Add("foodItemDatas", foodItemDatas);
  fields.Add("customerDatas", customerDatas);
  fields.Add("IsFlowerOpen", IsFlowerOpen);
  fields.Add("FlowerInstanceId", FlowerInstanceId);
  fields.Add("FlowerTableId", FlowerTableId);
  fields.Add("TotalCount", TotalCount);
  fields.Add("IsClothOpen", IsClothOpen);
  fields.Add("SkinActorId", SkinActorId);
  fields.Add("SkinIndex", SkinIndex);
  fields.Add("SkinDays", SkinDays);
  fields.Add("SkinTimeStamp", SkinTimeStamp);
  fields.Add("CookedCount", CookedCount);
}

Ptr<OrderItemData> OrderSystemData::GetOrder(int id) const {
  const Ptr<OrderItemData>* order = orderItemDatas.Find(id);
  return order ? *order : nullptr;
}

// A new order starts WAITING with no cooking time left; timeStamp is the moment it was placed.
Ptr<OrderItemData> OrderSystemData::CreateOrder(int id, int actorId, int instanceId, int64_t timeStamp,
                                                OrderType type) {
  const Ptr<OrderItemData> order = Make<OrderItemData>();
  order->Id = id;
  order->ActorId = actorId;
  order->InstanceId = instanceId;
  order->State = OrderState::WAITING;
  order->LeftTime = 0;
  order->TimeStamp = timeStamp;
  order->Type = static_cast<int>(type);
  orderItemDatas.Set(id, order);
  return order;
}

Ptr<FoodItemData> OrderSystemData::GetFood(int id) const {
  const Ptr<FoodItemData>* food = foodItemDatas.Find(id);
  return food ? *food : nullptr;
}

// The stock starts at 0, so the caller has to put the amount on the returned object.
Ptr<FoodItemData> OrderSystemData::CreateFood(int id) {
  const Ptr<FoodItemData> food = Make<FoodItemData>();
  food->Id = id;
  foodItemDatas.Set(id, food);
  return food;
}

void OrderSystemData::AddCustomer(int tableId, int instanceId) {
  // Checked first so that a repeat cannot replace the instanceId already kept for this table id.
  if (ContainsActor(tableId)) {
    Logger::LogError(Format("Customer id duplicate {0} {1}", tableId, instanceId));
    return;
  }
  const Ptr<CustomerData> customer = Make<CustomerData>();
  customer->tableId = tableId;
  customer->instanceId = instanceId;
  customerDatas.Add(tableId, customer);
}

int OrderSystemData::LackOrder(int id) const {
  const OrderInfo* info = OrderConfig::GetOrderInfo(id);
  // An id without config gives 0 too, the same answer as an order whose materials are all in
  // stock.
  if (!info) return 0;
  int lack = 0;
  for (const Goods& goods : info->NeedGoods) {
    const Ptr<FoodItemData> food = GetFood(goods.Id);
    // Each shortage is floored at 0 so that a surplus of one material cannot hide the lack of
    // another. Needing 3 and 2 with 5 and none in stock gives 0 + 2 = 2; without the floor it
    // would be -2 + 2 = 0.
    lack += std::max(goods.Count - (food ? food->count : 0), 0);
  }
  return lack;
}

}  // namespace fern
