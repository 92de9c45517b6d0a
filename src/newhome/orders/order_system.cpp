/*
 * Runs the customers' orders from wish to served dish, driven by a one-second timer and by
 * messages. InitSystem prepares tables, season, cooldowns and elapsed cooking, then starts the
 * timer; UpdateTime counts cooking and cooldowns down and places an order when a cooldown ends.
 * State changes come together in OnOrderStateChange, which updates the order in OrderSystemData
 * and tells a food customer through MSG_ORDER_STATE. A tap opens the screen or serves the dish,
 * and a new season or decoration swaps waiting orders. SyncData puts the state into the save, and
 * SaveSoon is added where a kill must not undo a step.
 */
#include "newhome/orders/order_system.h"

#include <algorithm>

#include "account/notifications/native_notification_handler.h"
#include "account/notifications/notification_body.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/features/system_event.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "core/services/event_hub.h"
#include "core/time/date_time.h"
#include "core/time/realtime.h"
#include "core/time/scheduler.h"
#include "homeland/messages.h"
#include "homeland/renovation/schedule_data_controller.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "newhome/messages.h"
#include "newhome/orders/messages.h"
#include "newhome/orders/order_config.h"
#include "newhome/orders/order_system_data.h"
#include "newhome/orders/skin_config.h"
#include "newhome/orders/spine_order_data.h"
#include "newhome/orders/views/order_models.h"
#include "persistence/player.h"
#include "persistence/save_soon.h"
#include "persistence/storage_manager.h"
#include "platform/app/clock.h"
#include "platform/app/random.h"
#include "platform/draw/screen.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// Parameter1 of this row is the season to bring in, Parameter2 the level a player must pass before
// LevelChanged does so.
constexpr int kSeasonRow = 2001;
constexpr int kClothSystem = 219;
// OnOpenView lets the order screen open during a tutorial only under this trigger.
constexpr const char* kOrderGuideTrigger = "367";

// Where a served dish lands: beside its customer, or in the middle of the view when the customer is gone.
Cell DropCell(int instanceId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<NormalArticle> customer =
      sprites && instanceId >= 0 ? sprites->GetSpriteByStorageId<NormalArticle>(instanceId) : nullptr;
  if (customer) return customer->Coordinate();
  return MapTransfer::ConvertScreenToCell(platform::Screen::Size() * 0.5f);
}

// A miner of the mining orders is a customer too, but of the activity's own orders: it never orders a dish, and a tap
// on it opens the miners' window. Saves from before kept miners among the diners; they are passed over.
bool OrdersDishes(int tableId) {
  return TableRow("table_article", tableId).Int("TagType", 0) != GameConstants::ARTICLE_TAG_ORE_SPINE_ORDER;
}

}  // namespace

OrderSystem::OrderSystem() : orderSystemData(Make<OrderSystemData>()) {
  subscriptions.Add(MSG_HEROIC_INSTANCE_ORDERFORM_CD, {this, &OrderSystem::OnModifyOrderCD});
  subscriptions.Add(MSG_SPINE_ORDER_BORN, {this, &OrderSystem::OnNewCustomer});
  subscriptions.Add(MSG_ORDER_STATE_CHANGE, {this, &OrderSystem::OnOrderStateChange});
  subscriptions.Add(MSG_ORDER_OPER_FOOD, {this, &OrderSystem::OnOperFood});
  subscriptions.Add(MSG_ORDER_CLICK_ACTOR, {this, &OrderSystem::OnClickActor});
  subscriptions.Add(MSG_ORDER_OPEN_VIEW, {this, &OrderSystem::OnOpenView});
  subscriptions.Add(MSG_ORDER_CLOSE_VIEW, {this, &OrderSystem::OnCloseView});
  subscriptions.Add(MSG_HEROIC_INSTANCE_LEVEL_CHANGED, {this, &OrderSystem::LevelChanged});
  subscriptions.Add(MSG_SCHEDULE_CHANGE, {this, &OrderSystem::DecorationChanged});
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &OrderSystem::SystemOpenEvent});
  if (const Ptr<EventHub>& hub = GameServer::GetInstance().eventHub) {
    hub->notificationHandler->AddListener({this, &OrderSystem::OrderIsComplete});
    notificationsOn = true;
  }
  // RaiseState compares these ranks, not the enum's values: a finished dish outranks one that can
  // be cooked, which outranks one on the stove. COMPLETE ranks lowest and stands for nothing to
  // show.
  orderStateWeight.Add(OrderState::COMPLETE, 0);
  orderStateWeight.Add(OrderState::COOKING, 1);
  orderStateWeight.Add(OrderState::WAITING, 2);
  orderStateWeight.Add(OrderState::COOKED, 3);
}

void OrderSystem::Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot) {
  orderSystemData->Init(parent, key, isRoot);
}

bool OrderSystem::HasArchive() const { return orderSystemData->HasArchive(); }

void OrderSystem::LoadArchive() { orderSystemData->LoadArchive(); }

void OrderSystem::Destory() {}

void OrderSystem::SyncData() {
  orderSystemData->SyncData();
  StorageManager::GetInstance().DepositoryTable(GameConstants::STORAGE_TABLE_ORDER_SYSTEM);
}

void OrderSystem::ChangeUser() {
  subscriptions.Clear();
  if (notificationsOn) {
    if (const Ptr<EventHub>& hub = GameServer::GetInstance().eventHub) {
      hub->notificationHandler->RemoveListener({this, &OrderSystem::OrderIsComplete});
    }
    notificationsOn = false;
  }
}

int OrderSystem::HomeLevel() const { return HeroicInstanceLevelOr(0); }

int OrderSystem::Progress() const {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->scheduleDataController ? player->scheduleDataController->CurrentSchedule() : 0;
}

OrderSeason OrderSystem::CurOrderSeason() const {
  return InBeginner() ? OrderSeason::DEFAULT : orderSystemData->savedOrderSeason;
}

void OrderSystem::SetCurOrderSeason(OrderSeason season) {
  // A beginner's season is stored as DEFAULT whatever is asked for, and LevelChanged takes that
  // DEFAULT as the sign that the first real season is still to come.
  orderSystemData->savedOrderSeason = InBeginner() ? OrderSeason::DEFAULT : season;
}

bool OrderSystem::IsFlowerOpen() const { return orderSystemData->IsFlowerOpen; }

bool OrderSystem::IsClothOpen() const { return orderSystemData->IsClothOpen; }

int OrderSystem::CookedCount() const { return orderSystemData->CookedCount; }

Ptr<OrderItemData> OrderSystem::GetOrder(int id) const { return orderSystemData->GetOrder(id); }

Ptr<FoodItemData> OrderSystem::GetFood(int id) const { return orderSystemData->GetFood(id); }

int OrderSystem::GetFoodForBI(int foodId) const {
  const Ptr<FoodItemData> food = GetFood(foodId);
  return food ? food->count : 0;
}

bool OrderSystem::ContainsActor(int tableId) const { return orderSystemData->ContainsActor(tableId); }

int OrderSystem::LackOrder(int id) const { return orderSystemData->LackOrder(id); }

// The map is a fresh one, so a caller may add or remove orders while walking it, but its entries
// are the orders themselves and changes to them last.
OrderedMap<int, Ptr<OrderItemData>> OrderSystem::GetAllOrder(OrderType type) const {
  OrderedMap<int, Ptr<OrderItemData>> orders;
  for (const auto& [id, order] : orderSystemData->orderItemDatas) {
    if (order && order->Kind() == type) orders.Add(id, order);
  }
  return orders;
}

const OrderedMap<int, Ptr<FoodItemData>>& OrderSystem::GetAllFood() const { return orderSystemData->foodItemDatas; }

int64_t OrderSystem::TonightTimeStamp(int64_t time) {
  platform::CivilTime local = platform::Clock::ToLocal(time);
  local.hour = 0;
  local.minute = 0;
  local.second = 0;
  const int64_t midnight = platform::Clock::FromLocal(local);
  // The next day's midnight, found from the day's own so that a change of clocks cannot skip or repeat a day.
  platform::CivilTime next = platform::Clock::ToLocal(midnight + 36 * 3600);
  // 36 hours after midnight is noon of the next day, or 13:00 or 11:00 when the clocks changed in
  // between, so cutting the time back to 0:00 lands on the next midnight.
  next.hour = 0;
  next.minute = 0;
  next.second = 0;
  return platform::Clock::FromLocal(next);
}

void OrderSystem::InitSystem() {
  OrderConfig::LoadConfig();
  SkinConfig::LoadConfig();
  const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime;
  // Milliseconds become seconds here. UpdateTime then adds one for each tick instead of reading
  // the clock, so the start times of cooking and the ticks share one count.
  timeStamp = (realtime ? realtime->GetCurrentTime() : platform::Clock::UnixMilliseconds()) / 1000;
  const TableRow season = BaseConfig(kSeasonRow);
  const auto configured = static_cast<OrderSeason>(season.Int("Parameter1", static_cast<int>(OrderSeason::SPRING)));
  __ROOKIE_LEVEL__ = season.Int("Parameter2", __ROOKIE_LEVEL__);
  // Read before SetCurOrderSeason writes over it below, or a change of season since the last run
  // could not be seen. DEFAULT does not count as a change, as LevelChanged deals with the end of
  // the beginner's season.
  const OrderSeason current = CurOrderSeason();
  if (current != OrderSeason::UNKNOWN && current != OrderSeason::DEFAULT) {
    seasonChanged = configured != current;
    lastSeason = current;
  }
  SetCurOrderSeason(configured);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (player && player->scoreSystem)
    __CUSTOMER_CD__ = player->scoreSystem->scoreSystem_HeroicInstance->GetCurrentOrderFormCD();
  paraCustomer.clear();
  const int diners = static_cast<int>(std::ranges::count_if(
      orderSystemData->customerDatas, [](const auto& entry) { return OrdersDishes(entry.first); }));
  const int customers = std::min(diners, __PARALLEL_MAX__);
  // The cooldowns are staggered so that the wishes do not come all at once: with a cooldown of
  // 300, a maximum of 3 and two diners, the slots start at 100 and 200.
  for (int i = 1; i <= customers; ++i) paraCustomer.push_back(__CUSTOMER_CD__ * i / __PARALLEL_MAX__);
  singleCustomer = __CUSTOMER_CD__;
  HandleTimeElapse();
  HandleSeasonChanged();
  HandleDecorationChanged();
  DisplaySkin(timeStamp);
  // The customers on the map learn their order's state from this message, so it goes out after the
  // catch-up and the replacements have settled it.
  for (const auto& [id, order] : GetAllOrder(OrderType::FOOD)) {
    Notify(MSG_ORDER_STATE, order->InstanceId, id, order->State);
  }
  Scheduler& scheduler = Scheduler::GetInstance();
  // A second InitSystem drops the earlier timer, or every second would be counted twice.
  scheduler.Unschedule(UpdateSchedulerId);
  UpdateSchedulerId =
      scheduler.Schedule(0, 1000, 0, {this, [this](int) { UpdateTime(); }}, TimeType::LocalTimeIngorePause);
}

// A bouquet ordered before the flower customer has come stands behind a locked sheet: it marks neither the sheet nor
// the order button, which would point the player at nothing that can be opened.
void OrderSystem::RaiseState(OrderType type, OrderState state) {
  if (type == OrderType::FLOWER && !IsFlowerOpen()) return;
  OrderState& current = type == OrderType::FLOWER ? uiFlowerOrderState : uiFoodOrderState;
  if (orderStateWeight.At(state) > orderStateWeight.At(current)) current = state;
}

void OrderSystem::UpdateTime() {
  // The marks are rebuilt from the lowest rank on each tick, because RaiseState can only lift
  // them.
  uiOrderState = uiFoodOrderState = uiFlowerOrderState = OrderState::COMPLETE;
  ++timeStamp;
  // Cooking that ends here removes nothing, so the walk over a copy sees every order once.
  const std::vector<Ptr<OrderItemData>> orders = [&] {
    std::vector<Ptr<OrderItemData>> list;
    for (const auto& [id, order] : orderSystemData->orderItemDatas) list.push_back(order);
    return list;
  }();
  for (const Ptr<OrderItemData>& order : orders) {
    switch (order->State) {
      case OrderState::WAITING:
        if (LackOrder(order->Id) <= 0) RaiseState(order->Kind(), OrderState::WAITING);
        break;
      case OrderState::COOKING:
        // An order that runs out here still counts as COOKING on this tick, and the next tick
        // raises COOKED.
        if (--order->LeftTime <= 0) OnOrderStateChange(order->Id, OrderState::COOKED);
        RaiseState(order->Kind(), OrderState::COOKING);
        break;
      case OrderState::COOKED: RaiseState(order->Kind(), OrderState::COOKED); break;
      default: break;
    }
  }
  uiOrderState = orderStateWeight.At(uiFoodOrderState) > orderStateWeight.At(uiFlowerOrderState) ? uiFoodOrderState
                                                                                                 : uiFlowerOrderState;
  for (int& slot : paraCustomer) {
    if (--slot >= 1) continue;
    // While the order screen is open a finished cooldown is held at 1, so the first tick after it
    // closes takes it to 0 and the wish comes then. Otherwise it starts over, whether or not
    // CreateFoodOrder finds an order to place.
    if (viewOpen) {
      slot = 1;
    } else {
      slot = __CUSTOMER_CD__;
      CreateFoodOrder();
    }
  }
  if (--singleCustomer <= 0) {
    if (viewOpen) {
      singleCustomer = 1;
    } else {
      singleCustomer = __CUSTOMER_CD__;
      CreateFlowerOrder();
    }
  }
  // Back from a day away, the timer catches up 86400 seconds in one pass: only the last of them needs to save what
  // the ones before it would have saved, as nothing reads the save in between.
  if (!Scheduler::GetInstance().FiresAgainInThisPass(UpdateSchedulerId)) SyncData();
}

// Places one food order with a random customer who has none. The number open is capped by the
// cooldown slots, so more diners than slots widen the choice of customer, not the number of
// orders.
void OrderSystem::CreateFoodOrder() {
  const OrderedMap<int, Ptr<OrderItemData>> food = GetAllOrder(OrderType::FOOD);
  if (food.Count() >= static_cast<int>(paraCustomer.size())) return;
  std::vector<Ptr<CustomerData>> free;
  for (const auto& [tableId, customer] : orderSystemData->customerDatas) {
    if (!OrdersDishes(tableId)) continue;
    // One order per customer keeps a tap clear: OnClickActor takes the first order whose ActorId
    // matches.
    const bool busy =
        std::any_of(food.begin(), food.end(), [&](const auto& entry) { return entry.second->ActorId == tableId; });
    if (!busy) free.push_back(customer);
  }
  if (free.empty()) return;
  const OrderInfo* info = OrderConfig::GetValidOrder(HomeLevel(), CurOrderSeason(), *orderSystemData, OrderType::FOOD);
  if (info) {
    const Ptr<CustomerData>& customer = free[platform::Random::Range(0, static_cast<int>(free.size()))];
    // The order has to be in the data before the message goes out, as OnOrderStateChange looks it
    // up there and drops a message about an unknown order.
    orderSystemData->CreateOrder(info->Id, customer->tableId, customer->instanceId, timeStamp, OrderType::FOOD);
    Notify(MSG_ORDER_STATE_CHANGE, info->Id, OrderState::WAITING);
    ++orderSystemData->TotalCount;
    SaveSoon();  // the wish the player now sees stays the customer's across a kill
  }
  SyncData();
}

void OrderSystem::CreateFlowerOrder() {
  if (GetAllOrder(OrderType::FLOWER).Count() >= __SINGLE_MAX__) return;
  const OrderInfo* info = OrderConfig::GetValidOrder(Progress(), CurOrderSeason(), *orderSystemData, OrderType::FLOWER);
  if (info) {
    // An order placed before the flower customer is born carries an ActorId of -1, which
    // OnNewCustomer later replaces with the customer's own ids.
    orderSystemData->CreateOrder(info->Id, orderSystemData->FlowerTableId, orderSystemData->FlowerInstanceId, timeStamp,
                                 OrderType::FLOWER);
    Notify(MSG_ORDER_STATE_CHANGE, info->Id, OrderState::WAITING);
    SaveSoon();
  }
  SyncData();
}

void OrderSystem::OnNewCustomer(int, int instanceId, int tableId, bool flower) {
  if (flower) {
    orderSystemData->IsFlowerOpen = true;
    orderSystemData->FlowerInstanceId = instanceId;
    orderSystemData->FlowerTableId = tableId;
    // Orders placed before the flower customer came belong to it now, so that serving them drops beside it.
    for (const auto& [id, order] : GetAllOrder(OrderType::FLOWER)) {
      if (order->ActorId != -1) continue;
      order->ActorId = tableId;
      order->InstanceId = instanceId;
    }
    KeepTheNewCustomer();
    return;
  }
  if (!OrdersDishes(tableId)) return;
  orderSystemData->AddCustomer(tableId, instanceId);
  if (static_cast<int>(paraCustomer.size()) < __PARALLEL_MAX__) {
    // The first customer's 0 falls below 1 on the next tick, so its wish comes almost at once
    // unless the order screen is open, while a later one waits a whole cooldown. Past the maximum
    // no slot is added, yet the diner still joins those CreateFoodOrder chooses from.
    paraCustomer.push_back(tableId == kFirstCustomer ? 0 : __CUSTOMER_CD__);
  }
  KeepTheNewCustomer();
}

// A customer stands on the map once it is born, and the map may reach the disk before the next tick's save: its record
// goes with it, at the end of this frame, or a kill in between would leave it on the island with no record, never to
// wish again (nothing makes the record of a customer that a save brought back).
void OrderSystem::KeepTheNewCustomer() {
  SyncData();
  SaveSoon();
}

// The steps sent are 0 when the order is placed, 1 when cooking starts and 2 when it is served;
// the end of cooking sends none.
void OrderSystem::SendOrderBI(int step, const OrderItemData& order) const {
  BIParameters parameters;
  parameters.Add("step", ToText(step));
  parameters.Add("heroid", ToText(order.ActorId));
  parameters.Add("orderid", ToText(order.Id));
  Notify(MSG_BI_EVENT, "order", parameters);
}

void OrderSystem::OnOrderStateChange(int orderId, OrderState state) {
  const OrderInfo* info = OrderConfig::GetOrderInfo(orderId);
  const Ptr<OrderItemData> order = GetOrder(orderId);
  if (!info || !order) {
    SyncData();
    return;
  }
  // A dish is cooked once: a speed-up paid after the cooking ended, or a second catch-up, finds nothing to finish.
  if (state == OrderState::COOKED && order->State != OrderState::COOKING) {
    SyncData();
    return;
  }
  order->State = state;
  switch (state) {
    case OrderState::WAITING: SendOrderBI(0, *order); break;
    case OrderState::COOKING:
      // LeftTime is what the ticks count down, while TimeStamp marks the start, from which
      // HandleTimeElapse works out how much cooking went on while the game was closed.
      order->LeftTime = info->CookTime();
      order->TimeStamp = timeStamp;
      SendOrderBI(1, *order);
      // The ingredients are spent and the dish is on the stove: a kill must not hand them back.
      SaveSoon();
      break;
    case OrderState::COOKED: {
      order->LeftTime = 0;
      ++orderSystemData->CookedCount;
      SyncData();
      SMValue value;
      value.value1 = orderSystemData->CookedCount;
      Notify(MSG_SYSTEM_EVENT, SystemConditionType::ORDER_COUNT, value);
      break;
    }
    case OrderState::COMPLETE:
      // The local pointer keeps the order alive after its removal, since the report and the
      // message to the customer below still read it.
      orderSystemData->RemoveOrder(orderId);
      SendOrderBI(2, *order);
      SaveSoon();
      break;
  }
  if (order->Kind() == OrderType::FOOD) Notify(MSG_ORDER_STATE, order->InstanceId, orderId, state);
  SyncData();
}

void OrderSystem::OnOperFood(int foodId, int count, FoodOper operation) {
  Ptr<FoodItemData> food = GetFood(foodId);
  if (!food) food = orderSystemData->CreateFood(foodId);
  // Use stops at 0: taking 5 from 3 leaves 0, not -2.
  if (operation == FoodOper::USE) food->count = std::max(food->count - count, 0);
  if (operation == FoodOper::GAIN) food->count += count;
  const OrderedMap<int, Ptr<OrderItemData>> orders = orderSystemData->orderItemDatas;
  for (const auto& [id, order] : orders) {
    if (order->State != OrderState::WAITING) continue;
    // The state has not changed, but the customer answers by asking LackOrder again, so its mark
    // switches between missing materials and ready to cook as the stock moves.
    if (order->Kind() == OrderType::FOOD) Notify(MSG_ORDER_STATE, order->InstanceId, id, OrderState::WAITING);
    // The order guide starts at the customer on the map, so it is sent once, for the first waiting order whose
    // customer stands on the map, and never over the open order screen (cooking there uses ingredients too). A flower
    // order that waits before its customer is born sends nothing and leaves the guide for the next order.
    if (forTutorial || viewOpen) continue;
    if (const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy) {
      for (const Ptr<NormalArticle>& customer : sprites->GetSprites<NormalArticle>(order->ActorId)) {
        if (customer->TableID() != order->ActorId) continue;
        forTutorial = true;
        Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::SPECIAL_ORDER, 0, customer->SpriteID());
        break;
      }
    }
  }
  SyncData();
}

// Finds the first open order of the tapped customer. A cooked one is served and its dish dropped,
// an unfinished food order opens the screen, and an unfinished flower order does nothing.
void OrderSystem::OnClickActor(int spriteId, int tableId) {
  Ptr<OrderItemData> order;
  for (const auto& [id, open] : orderSystemData->orderItemDatas) {
    if (open->ActorId == tableId) {
      order = open;
      break;
    }
  }
  if (!order) return;
  const OrderInfo* info = OrderConfig::GetOrderInfo(order->Id);
  if (static_cast<int>(order->State) >= static_cast<int>(OrderState::COOKED) && info) {
    // This goes out before the drop: the customer notes on COMPLETE which dish to expect, and a
    // dish landing earlier would not be linked to it.
    Notify(MSG_ORDER_STATE_CHANGE, order->Id, OrderState::COMPLETE);
    // The tapped sprite decides the cell when it can be found; DropCell, from the customer's
    // storage id, is the fallback.
    Cell cell = DropCell(order->InstanceId);
    if (const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy) {
      if (const Ptr<NormalArticle> tapped = sprites->GetSprite<NormalArticle>(spriteId)) cell = tapped->Coordinate();
    }
    DropEntityData drop(-1, GameConstants::SPRITE_SOURCE_HUD_REAP, cell, -1, -1);
    drop.DropItem(GameConstants::GAMEOBJECT_SPRITE_ARTICLE, info->CookGoods.Id, info->CookGoods.Count);
    Notify(MSG_DROP_ITEM_EVENT, drop);
  } else if (order->Kind() == OrderType::FOOD) {
    Notify(MSG_ORDER_OPEN_VIEW, order->Id);
  }
}

void OrderSystem::OnOpenView(int orderId) {
  const Tutorial& tutorial = Tutorial::GetInstance();
  if (tutorial.InTutorial() && tutorial.CurTriggerId() != kOrderGuideTrigger) return;
  Ptr<OrderItemData> order = orderId == __INVALID_ID__ ? nullptr : GetOrder(orderId);
  if (orderId == __INVALID_ID__) {
    // Without a given order the first open one that is not a flower order is shown. If there is
    // none, the id stays invalid and the screen opens for food without an order.
    for (const auto& [id, open] : orderSystemData->orderItemDatas) {
      if (open->Kind() == OrderType::FLOWER) continue;
      order = open;
      orderId = id;
      break;
    }
  }
  const Ptr<UIOrderSystemModel> model = Make<UIOrderSystemModel>();
  model->orderId = orderId;
  model->seasonChanged = seasonChanged;
  model->lastSeason = lastSeason;
  model->orderType = order ? order->Kind() : OrderType::FOOD;
  // While this is set UpdateTime holds back new orders. The season news is cleared once it is in
  // the model, so the screen is told of each change one time.
  viewOpen = true;
  seasonChanged = false;
  UIManager::GetInstance().Open(UIDefine::UIOrderSystemView, model);
}

void OrderSystem::HandleTimeElapse() {
  const OrderedMap<int, Ptr<OrderItemData>> orders = orderSystemData->orderItemDatas;
  for (const auto& [id, order] : orders) {
    const OrderInfo* info = OrderConfig::GetOrderInfo(id);
    if (order->State != OrderState::COOKING || !info) continue;
    const int elapsed = static_cast<int>(timeStamp - order->TimeStamp);
    if (elapsed < info->CookTime()) {
      // With a cooking time of 600 and 400 seconds gone, 200 are left. The saved LeftTime is the
      // ceiling: if the clock was set back and elapsed is -100, the sum gives 700, but a saved 500
      // stays 500.
      order->LeftTime = std::min(info->CookTime() - elapsed, order->LeftTime);
    } else {
      // Going through the message rather than setting the state keeps the cooked count, the system
      // event and the customer's mark in step.
      Notify(MSG_ORDER_STATE_CHANGE, id, OrderState::COOKED);
    }
  }
}

void OrderSystem::Replace(const Ptr<OrderItemData>& old, int value, OrderType type) {
  // The new order is drawn while the old one is still open, so the same row cannot come back, and
  // when nothing can be drawn the old order stays.
  const OrderInfo* info = OrderConfig::GetValidOrder(value, CurOrderSeason(), *orderSystemData, type);
  if (!info) return;
  orderSystemData->RemoveOrder(old->Id);
  orderSystemData->CreateOrder(info->Id, old->ActorId, old->InstanceId, old->TimeStamp, type);
  Notify(MSG_ORDER_STATE_CHANGE, info->Id, OrderState::WAITING);
  SaveSoon();
}

void OrderSystem::HandleSeasonChanged() {
  // The flag is left set here, as OnOpenView still has to pass it to the order screen.
  if (!seasonChanged) return;
  const OrderSeason season = CurOrderSeason();
  std::vector<Ptr<OrderItemData>> stale;
  for (const auto& [id, order] : GetAllOrder(OrderType::FOOD)) {
    const OrderInfo* info = OrderConfig::GetOrderInfo(id);
    if (order->State != OrderState::WAITING || !info) continue;
    // A row fits when it holds the bits of the current season: 6, spring and summer, fits 2 since
    // 6 & 2 is 2, but not 8 since 6 & 8 is 0. Orders already cooking are left to finish.
    if ((static_cast<int>(info->OrderSeason) & static_cast<int>(season)) != static_cast<int>(season)) {
      stale.push_back(order);
    }
  }
  for (const Ptr<OrderItemData>& order : stale) Replace(order, HomeLevel(), OrderType::FOOD);
}

void OrderSystem::HandleDecorationChanged() {
  const int progress = Progress();
  if (progress < 1) {
    __SINGLE_MAX__ = 1;
  } else {
    __SINGLE_MAX__ = TryParseInt(TableDatas::GetDataDesignProcess(progress, "Field")).value_or(1);
  }
  std::vector<Ptr<OrderItemData>> stale;
  for (const auto& [id, order] : GetAllOrder(OrderType::FLOWER)) {
    const OrderInfo* info = OrderConfig::GetOrderInfo(id);
    // A flower row without a condition is never out of range.
    if (order->State != OrderState::WAITING || !info || !info->Condition) continue;
    // With an upper bound of 4, progress 4 keeps the order and progress 5 replaces it.
    if (info->Condition->ConditionParam2 < progress) stale.push_back(order);
  }
  for (const Ptr<OrderItemData>& order : stale) Replace(order, progress, OrderType::FLOWER);
}

void OrderSystem::DecorationChanged(int) {
  HandleDecorationChanged();
  SyncData();
}

void OrderSystem::LevelChanged(int, int now) {
  // Meant for the step out of the beginner levels: with a rookie level of 5, reaching 6 while
  // DEFAULT is saved brings in the first real season, and once that is saved later levels pass
  // this by.
  if (__ROOKIE_LEVEL__ < now && orderSystemData->savedOrderSeason == OrderSeason::DEFAULT) {
    lastSeason = OrderSeason::DEFAULT;
    seasonChanged = true;
    SetCurOrderSeason(static_cast<OrderSeason>(BaseConfig(kSeasonRow).Int("Parameter1", 2)));
    UIManager& views = UIManager::GetInstance();
    // The open screen may show an order that is about to be replaced, so it is closed first.
    if (views.PanelIsOpen(UIDefine::UIOrderSystemView)) views.Close(UIDefine::UIOrderSystemView);
    HandleSeasonChanged();
    SyncData();
  }
  if (!InBeginner()) return;
  OrderConfig::LoadConfig();
  const Ptr<UINewRecipeModel> model = Make<UINewRecipeModel>();
  model->orderType = OrderType::FOOD;
  model->toCache = true;
  for (const auto& [id, info] : OrderConfig::OrderInfos()) {
    if (info.OrderType == OrderType::FOOD && info.CheckUnlock(HomeLevel(), OrderType::FOOD)) {
      // The model keeps pointers into OrderConfig's map, so the tables must not be read again
      // while it is in use.
      model->infoList.push_back(&info);
    }
  }
  if (!model->infoList.empty()) UIManager::GetInstance().Open(UIDefine::UINewRecipeView, model);
}

void OrderSystem::DisplaySkin(int64_t time) {
  if (!orderSystemData->IsClothOpen) return;
  const SkinInfo* info = SkinConfig::GetDisplayInfo();
  if (info) {
    bool offer = false;
    OrderSystemData& data = *orderSystemData;
    if (info->ActorId != data.SkinActorId || info->Index != data.SkinIndex) {
      data.SkinActorId = info->ActorId;
      data.SkinIndex = info->Index;
      // Today counts as the first day: with a Day of 3 the skin is offered now and two days are
      // left.
      data.SkinDays = info->Day - 1;
      data.SkinTimeStamp = TonightTimeStamp(time);
      offer = info->Day > 0;
    } else if (data.SkinDays >= 1 && data.SkinTimeStamp < time) {
      // One call takes off one day however many midnights have passed, and the stamp moves to the
      // next midnight so that further calls today change nothing.
      --data.SkinDays;
      data.SkinTimeStamp = TonightTimeStamp(time);
      offer = true;
    }
    SpineOrderData* skins = PlayerSpineOrders();
    // The day above is spent even when no offer is shown, because the customer has not come or the
    // skin is already owned.
    if (ContainsActor(info->ActorId) && skins) {
      const Ptr<SpineOrderEntityData> entry = skins->GetData(info->ActorId, true);
      if (offer && !entry->Owns(info->Index)) {
        const Ptr<UINewClothModel> model = Make<UINewClothModel>();
        model->toCache = true;
        model->skinInfo = info;
        UIManager::GetInstance().Open(UIDefine::UINewClothView, model);
      }
    }
  }
  SyncData();
}

void OrderSystem::SystemOpenEvent(int systemId, int64_t) {
  // Until this system opens, DisplaySkin returns at once.
  if (systemId != kClothSystem) return;
  orderSystemData->IsClothOpen = true;
  SendToBI();
  SyncData();
}

void OrderSystem::OrderIsComplete(NotificationBody& body) {
  // LeftTime is current because the ticks count it down: an order with 90 seconds left is
  // announced for 90 seconds from now.
  for (const auto& [id, order] : orderSystemData->orderItemDatas) {
    if (order->State != OrderState::COOKING) continue;
    body.AddMsg(
        {Localize("订单完成时标题"), Localize("订单完成时描述"), DateTime::UtcNow().AddSeconds(order->LeftTime)});
  }
}

void OrderSystem::SendToBI() const {
  BIParameters parameters;
  parameters.Add("skin_Progress", orderSystemData->IsClothOpen ? "1" : "0");
  Notify(MSG_BI_EVENT, "Skin_Status", parameters);
}

void OrderSystem::SendToBI_Unlock(int actorId, int skin) const {
  BIParameters parameters;
  parameters.Add("skin_ID", Format("{0} - {1}", actorId, skin));
  Notify(MSG_BI_EVENT, "Skin_Unlock", parameters);
}

void OrderSystem::SendToBI_Change(int actorId, int skin) const {
  BIParameters parameters;
  parameters.Add("skin_ID", Format("{0} - {1}", actorId, skin));
  Notify(MSG_BI_EVENT, "Skin_Change", parameters);
}

}  // namespace fern
