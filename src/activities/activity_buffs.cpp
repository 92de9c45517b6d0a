// The activity manager's buffs and the mining orders.
#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "core/game_constants.h"
#include "core/states/game_control.h"
#include "hud/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "specials/bubbles/messages.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

// One bit for each buff, so a single type number can name several buffs at once.
constexpr int enumBuff[] = {1, 2, 4, 8, 16, 32, 64, 128, 256};
constexpr int kOrderBubble = 13;

// Splits the type into its bits and adds the scope to each. Type 5 with scope 2 adds scope 2 to
// flags 1 and 4, and scopes already there are kept.
void AddFlags(OrderedMap<int, int>& flags, int type, int scope) {
  for (int flag : enumBuff) {
    if ((type & flag) == flag) flags.GetOrAdd(flag) |= scope;
  }
}

// A customer or an order's article, in a bubble on the new homeland that lasts as long as the activity.
void PlaceOnHome(int tableId, int64_t leftTime) {
  DropEntityData drop(-1, -1, Cell(0), -1, -1);
  drop.DropItem(1, tableId, 1);
  drop.DropState(DropPlaceType::TO_SPECIFIC_LEVEL, 2);
  drop.bubbleId = kOrderBubble;
  drop.toLevelId = HeroicInstanceLevelID;
  drop.deathCountDown = leftTime;
  Notify(MSG_DROP_BUBBLE_SUPER, drop);
}

}  // namespace

// Buffs.

ActivityBuffScope OperationalActivities::GetCurScope() const {
  // Normal and time-limited levels count as the same scope, so a buff for one also works in the
  // other.
  switch (GameControl::GetCurrentStateId()) {
    case GAME_STATE_LEVEL_HOMELAND: return ActivityBuffScope::HOMELAND;
    case GAME_STATE_LEVEL:
    case GAME_STATE_LEVEL_TIMELIMIT: return ActivityBuffScope::LEVEL_NORMAL;
    case GAME_STATE_ACTIVITYLEVEL: return ActivityBuffScope::LEVEL_ACTIVITY;
    case GAME_STATE_HEROIC_INSTANCE: return ActivityBuffScope::HOMELAND_HERO;
    case GAME_STATE_PETS_EDEN: return ActivityBuffScope::HOMELAND_PETS;
    default: return ActivityBuffScope::OTHER;
  }
}

// An entry alone proves nothing, as ended buffs keep theirs with scope 0; the bit of the current
// scope decides.
bool OperationalActivities::HasBuff(ActivityBuffType type) const {
  const BuffState* state = activityBuff.Find(static_cast<int>(type));
  return state && (state->scope & static_cast<int>(GetCurScope())) != 0;
}

// These flags are held in consoleBuff, apart from what activities lend, so a recompute doesn't
// lose them.
void OperationalActivities::EnableBuff(int type, int scope) {
  AddFlags(consoleBuff, type, scope);
  RecomputeBuffs();
}

void OperationalActivities::DisableBuff(int type, int scope) {
  for (int flag : enumBuff) {
    if ((type & flag) != flag) continue;
    // Only the named scopes are taken away: scopes 3 without scope 1 leave 2. A buff that a
    // running activity also lends is still on after the recompute.
    if (int* scopes = consoleBuff.Find(flag)) *scopes &= ~scope;
  }
  RecomputeBuffs();
}

// What each running buff, casual and ranking activity lends, together: so one that ends takes away only what no other
// still lends.
void OperationalActivities::RecomputeBuffs() {
  OrderedMap<int, int> flags = consoleBuff;
  for (const auto& [id, bundle] : activityBundles) {
    const ActivityInfo& info = *bundle->ActivityInfo;
    const bool lends = info.ActivityType == ActivityType::BUFF || info.ActivityType == ActivityType::CASUAL ||
                       info.ActivityType == ActivityType::RANK;
    if (lends && bundle->ActivityState == ActivityState::START && info.ActivityBuffType > 0)
      AddFlags(flags, info.ActivityBuffType, info.ActivityBuffScope);
  }
  // Entries are set to 0 before the new scopes go in, so a buff that nobody lends any more stops
  // counting.
  for (auto& [flag, state] : activityBuff) state.scope = 0;
  for (const auto& [flag, scope] : flags) {
    BuffState& state = activityBuff.GetOrAdd(flag);
    state.type = static_cast<ActivityBuffType>(flag);
    state.scope = scope;
  }
}

// The mining orders.

void OperationalActivities::HandleOrderActivity(const Ptr<ActivityInfo>& info, const Ptr<fern::ActivityData>& record,
                                                int64_t leftTime) {
  if (!info || !record) return;
  // Orders and customers are set up once for each record. Later calls only save, so the drops
  // aren't sent a second time.
  if (!record->isInit) {
    record->orderList = {};
    const std::vector<int>& people = info->OrderPeople.value_or(std::vector<int>{});
    const std::vector<int>& groups = info->OrderGroupId.value_or(std::vector<int>{});
    // Customers and groups belong together by position, and the loop ends with the shorter list.
    for (size_t i = 0; i < people.size() && i < groups.size(); ++i) {
      const Ptr<OrderData> order = Make<OrderData>();
      order->orderId = groups[i];
      order->orderPeopleId = people[i];
      const std::vector<Ptr<ActivityOrder>>* orders = info->orderInfo ? info->orderInfo->Find(groups[i]) : nullptr;
      if (orders) {
        // At the start only the DEFAULT orders are open. This has to be filled before
        // RefreshOrder, which passes over locked rows.
        for (const Ptr<ActivityOrder>& row : *orders)
          order->orderUnlock.Set(row->Id, row->UnlockType == ActivityOrder::eUnlockType::DEFAULT);
        RefreshOrder(*order, *orders);
      }
      record->orderList.Set(order->orderId, order);
      PlaceOnHome(order->orderPeopleId, leftTime);
    }
    for (int article : info->OrderItem.value_or(std::vector<int>{})) PlaceOnHome(article, leftTime);
    record->isInit = true;
  }
  Save();
}

// Takes the unlocked order with the highest priority. Priorities 2, 5, 5 choose index 1, since an
// equal one doesn't replace the first, and a priority of 0 or less is never chosen. With no order
// to take, the needs end up empty and orderIndex keeps its old value.
void OperationalActivities::RefreshOrder(OrderData& order, const std::vector<Ptr<ActivityOrder>>& orders) {
  int best = 0;
  int taken = -1;
  for (int i = 0; i < static_cast<int>(orders.size()); ++i) {
    const ActivityOrder& row = *orders[i];
    if (!order.orderUnlock.GetOr(row.Id, false)) continue;
    if (row.Priority > best) {
      best = row.Priority;
      taken = i;
    }
  }
  order.needId = {};
  order.needCount = {};
  if (taken >= 0) {
    order.orderIndex = taken;
    order.needId = StorageList<int>(orders[taken]->ItemIds);
    // The counts are drawn at random, so calling this again can change them even when the same
    // order is chosen. That is why they are stored and saved.
    order.needCount = StorageList<int>(orders[taken]->RandomCount());
  }
  Save();
}

void OperationalActivities::OnCompleteOrder(const Ptr<ActivityBundle>& bundle, int groupId, int id) {
  // Sent before the choice below, because an order that this completion unlocks can only be chosen
  // once it is marked as unlocked.
  Notify(MSG_ACTIVITY_ORDER_UNLOCK, ActivityOrder::eUnlockType::COMPLETE_ORDER, id);
  if (!bundle || !bundle->ActivityInfo || !bundle->ActivityData) return;
  const Ptr<OrderData>* order = bundle->ActivityData->orderList.Find(groupId);
  const auto* orders = bundle->ActivityInfo->orderInfo ? bundle->ActivityInfo->orderInfo->Find(groupId) : nullptr;
  if (order && orders) RefreshOrder(**order, *orders);
}

// Empties the list of owed tiers and saves at once, so the saved record no longer lists them.
void OperationalActivities::OnTiersSent(const Ptr<ActivityBundle>& bundle) {
  if (!bundle || !bundle->ActivityData) return;
  bundle->ActivityData->tiersOwed.clear();
  Save();
}

// Works on order activities in whatever state they are, as long as they have a record. It only
// marks orders as unlocked; the customer's current order stays until RefreshOrder runs.
void OperationalActivities::OnActivityOrderUnlock(ActivityOrder::eUnlockType type, int param) {
  for (const auto& [id, bundle] : activityBundles) {
    if (!bundle->ActivityData || bundle->ActivityInfo->ActivityType != ActivityType::ORDER) continue;
    if (!bundle->ActivityInfo->orderInfo) continue;
    for (const auto& [group, orders] : *bundle->ActivityInfo->orderInfo) {
      const Ptr<OrderData>* order = bundle->ActivityData->orderList.Find(group);
      if (!order) continue;
      for (const Ptr<ActivityOrder>& row : orders) {
        // Unlocks are only ever added here: a row that doesn't match this event keeps its earlier
        // mark.
        if (row->IsUnlock(type, param)) (*order)->orderUnlock.Set(row->Id, true);
      }
    }
  }
  Save();
}

// The id is the customer's. Each group of a started activity with that customer opens the view
// with its own model.
void OperationalActivities::OnActivityOrderView(int tableId) {
  for (const auto& [id, bundle] : activityBundles) {
    if (!bundle->ActivityData || bundle->ActivityInfo->ActivityType != ActivityType::ORDER) continue;
    if (bundle->ActivityState != ActivityState::START) continue;
    for (const auto& [group, order] : bundle->ActivityData->orderList) {
      if (order->orderPeopleId != tableId) continue;
      const Ptr<UIActivityModel> model = Make<UIActivityModel>();
      model->activityBundle = bundle;
      model->orderGroupId = group;
      model->toCache = true;
      UIManager::GetInstance().Open(UIDefine::UIActivityOrderStartView, model);
    }
  }
}

void OperationalActivities::ActivityUpdate() {
  // Collected anew on each call, so articles of finished orders or ended activities drop out.
  orderArticleIds.clear();
  for (const auto& [id, bundle] : activityBundles) {
    if (!bundle->ActivityData || bundle->ActivityInfo->ActivityType != ActivityType::ORDER) continue;
    if (bundle->ActivityState != ActivityState::START || !bundle->ActivityData->isInit) continue;
    for (const auto& [group, order] : bundle->ActivityData->orderList) {
      std::vector<std::pair<int, int>> wants;
      for (size_t k = 0; k < order->needId.size(); ++k) {
        // A need without a stored count is shown as 0: needs 7 and 9 with the single count 3 give
        // (7, 3) and (9, 0).
        wants.emplace_back(order->needId[k], k < order->needCount.size() ? order->needCount[k] : 0);
        orderArticleIds.insert(order->needId[k]);
      }
      Notify(MSG_HUD_SHOW_MULTI_ICONMARK, order->orderPeopleId, MultiIconMark_Type::NewOrderMan, wants, nullptr);
    }
  }
  // With no article wanted, no message goes out, so receivers aren't told of an empty set.
  if (!orderArticleIds.empty()) Notify(MSG_ACTIVITY_ORDER_ARTICLE_FLAG, orderArticleIds);
}

}  // namespace fern
