#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "core/change_user.h"
#include "newhome/orders/food_oper.h"
#include "newhome/orders/order_season.h"
#include "newhome/orders/order_types.h"

namespace fern {

class NVSNode;
class NotificationBody;
class OrderItemData;
class FoodItemData;
class OrderSystemData;

// The orders that customers bring to the new homeland: GameServer's orderSystem, made once for each account. Food
// customers come onto the map and order dishes that change with the seasons; one flower customer orders bouquets as
// the decoration goes on. The player gathers the materials on the map, cooks an order on the order screen, waits, and
// serves it by tapping the customer, who drops the dish beside it. Once the new homeland has loaded, a timer ticks
// the game every second, in every mode, until the account changes.
class OrderSystem : public Object, public IServiceHandler {
 public:
  using OrderState = fern::OrderState;
  static constexpr int __INVALID_ID__ = -1;
  static inline int __SINGLE_MAX__ = 6;
  static inline int __PARALLEL_MAX__ = 6;
  static inline int __CUSTOMER_CD__ = 300;
  static inline int __ROOKIE_LEVEL__ = 15;
  // The customer whose first order comes on the next tick.
  static constexpr int kFirstCustomer = 116002;

  OrderSystem();

  // The archive (table 35).
  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot);
  bool HasArchive() const;
  void LoadArchive();
  void Destory();
  void SyncData();
  void ChangeUser() override;

  // Starts the customers and their orders once the new homeland has loaded.
  void InitSystem();

  // The most pressing order state, over all orders and by kind; COMPLETE when there is nothing to show.
  OrderState UIOrderState() const { return uiOrderState; }
  OrderState UIFoodOrderState() const { return uiFoodOrderState; }
  OrderState UIFlowerOrderState() const { return uiFlowerOrderState; }

  int HomeLevel() const;
  bool InBeginner() const { return __ROOKIE_LEVEL__ >= HomeLevel(); }
  // The decoration schedule's current step.
  int Progress() const;
  OrderSeason CurOrderSeason() const;
  void SetCurOrderSeason(OrderSeason season);
  bool IsFlowerOpen() const;
  bool IsClothOpen() const;
  int OrderCount() const { return CookedCount(); }
  int CookedCount() const;

  Ptr<OrderItemData> GetOrder(int id) const;
  Ptr<FoodItemData> GetFood(int id) const;
  int GetFoodForBI(int foodId) const;
  bool ContainsActor(int tableId) const;
  int LackOrder(int id) const;
  // The open orders of one kind, in the record's order.
  OrderedMap<int, Ptr<OrderItemData>> GetAllOrder(OrderType type) const;
  const OrderedMap<int, Ptr<FoodItemData>>& GetAllFood() const;
  OrderSystemData& Data() const { return *orderSystemData; }
  // Unix seconds of the first local midnight after the time.
  static int64_t TonightTimeStamp(int64_t time);

  int64_t TimeStamp() const { return timeStamp; }

  // Analytics: the wardrobe's progress, a bought skin, a skin put on.
  void SendToBI() const;
  void SendToBI_Unlock(int actorId, int skin) const;
  void SendToBI_Change(int actorId, int skin) const;

  // The second's tick; public for tests that count seconds.
  void UpdateTime();

 private:
  void OnModifyOrderCD(int seconds) { __CUSTOMER_CD__ = seconds; }
  void OnNewCustomer(int spriteId, int instanceId, int tableId, bool flower);
  void KeepTheNewCustomer();
  void OnOrderStateChange(int orderId, OrderState state);
  void OnOperFood(int foodId, int count, FoodOper operation);
  void OnClickActor(int spriteId, int tableId);
  void OnOpenView(int orderId);
  void OnCloseView() { viewOpen = false; }
  void LevelChanged(int before, int now);
  void DecorationChanged(int schedule);
  void SystemOpenEvent(int systemId, int64_t time);
  void OrderIsComplete(NotificationBody& body);

  void CreateFoodOrder();
  void CreateFlowerOrder();
  void HandleTimeElapse();
  void HandleSeasonChanged();
  void HandleDecorationChanged();
  void DisplaySkin(int64_t time);
  void Replace(const Ptr<OrderItemData>& old, int value, OrderType type);
  void SendOrderBI(int step, const OrderItemData& order) const;
  void RaiseState(OrderType type, OrderState state);

  bool viewOpen = false;
  bool seasonChanged = false;
  OrderSeason lastSeason = OrderSeason::DEFAULT;
  int64_t timeStamp = 0;
  int UpdateSchedulerId = 0;
  OrderState uiOrderState = OrderState::WAITING;
  OrderState uiFoodOrderState = OrderState::WAITING;
  OrderState uiFlowerOrderState = OrderState::WAITING;
  std::vector<int> paraCustomer;
  int singleCustomer = 0;
  bool forTutorial = false;
  Ptr<OrderSystemData> orderSystemData;
  OrderedMap<OrderState, int> orderStateWeight;
  Subscriptions subscriptions;
  bool notificationsOn = false;
};

}  // namespace fern
