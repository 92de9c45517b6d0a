#pragma once

#include <cstdint>

#include "newhome/orders/order_season.h"
#include "newhome/orders/order_types.h"
#include "persistence/base_data.h"
#include "persistence/storage_dictionary.h"

namespace fern {

// One open order. A stored order is never COMPLETE: it is removed as it gets there.
class OrderItemData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int Id = 0;
  int ActorId = 0;     // the customer's table id; -1 for a flower order placed before the flower customer came
  int InstanceId = 0;  // the customer's storage id on the map; -1 likewise
  OrderState State = OrderState::WAITING;
  int LeftTime = 0;       // seconds of cooking left, while COOKING
  int64_t TimeStamp = 0;  // when it was placed, then when cooking started
  int Type = static_cast<int>(OrderType::FOOD);

  OrderType Kind() const { return static_cast<OrderType>(Type); }
};

// The stock of one material.
class FoodItemData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int Id = 0;
  int count = 0;
};

// A food customer who has come to the island.
class CustomerData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int tableId = 0;
  int instanceId = 0;
};

// What the order game keeps: open orders, the materials, the customers, the season and the skin offer.
class OrderSystemData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  Ptr<OrderItemData> GetOrder(int id) const;
  bool ContainsOrder(int id) const { return orderItemDatas.Contains(id); }
  Ptr<OrderItemData> CreateOrder(int id, int actorId, int instanceId, int64_t timeStamp, OrderType type);
  void RemoveOrder(int id) { orderItemDatas.Remove(id); }

  Ptr<FoodItemData> GetFood(int id) const;
  bool ContainsFood(int id) const { return foodItemDatas.Contains(id); }
  Ptr<FoodItemData> CreateFood(int id);
  void RemoveFood(int id) { foodItemDatas.Remove(id); }

  bool ContainsActor(int tableId) const { return customerDatas.Contains(tableId); }
  // A table id that is there already keeps its entry, and the repeat is logged.
  void AddCustomer(int tableId, int instanceId);

  // The material units that the stock lacks for the order; 0 when it can be cooked now.
  int LackOrder(int id) const;

  OrderSeason savedOrderSeason = OrderSeason::UNKNOWN;
  StorageDictionary<int, Ptr<OrderItemData>> orderItemDatas;
  StorageDictionary<int, Ptr<FoodItemData>> foodItemDatas;
  StorageDictionary<int, Ptr<CustomerData>> customerDatas;
  bool IsFlowerOpen = false;
  int FlowerInstanceId = -1;
  int FlowerTableId = -1;
  int TotalCount = 0;
  bool IsClothOpen = false;
  int SkinActorId = -1;
  int SkinIndex = -1;
  int SkinDays = 0;
  int64_t SkinTimeStamp = 0;
  int CookedCount = 0;
};

}  // namespace fern
