/*
 * Listens to the analytics messages on the bus and turns them into events sent through
 * BIEventHelper; purchases arrive by a direct call instead. BindListener connects each message to
 * a handler, and Bind wraps that handler in Guard, so an exception ends in the log and not in the
 * code that sent the message. OnSelectReward and SendLevelEvent share BIEventHelper::level: the
 * first stores the chosen rewards and the second reports them, so the selection has to arrive
 * before the level message that should carry it.
 */
#include "ads_analytics/bi_event_listeners.h"

#include "account/user.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_facts.h"
#include "ads_analytics/facebook_init.h"
#include "ads_analytics/load_event_type.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ads_analytics/qxd_sdk.h"
#include "base/numbers.h"
#include "base/parse.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "level/level_statistic_proxy.h"
#include "map/map_transfer.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "platform/app/log.h"
#include "progression/level_control.h"
#include "progression/level_reward_item_data.h"

namespace fern {
namespace {

using Helper = BIEventHelper;

// Covers the gathering of facts as well as the sending, since handlers read game state before
// BIEventHelper's own guard begins. Only exceptions derived from std::exception are stopped.
template <class Work>
void Guard(Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    Logger::Log("BI Event Error --- ", error.what());
    platform::Log::Exception(error, "analytics");
  }
}

// The handler has its own template parameter, so functions and lambdas both fit and arguments may
// convert at the call. It is captured by value because Bind returns long before a message arrives;
// the inner lambda may use references, as Guard runs it at once.
template <class... Args, class Handler>
void Bind(Message<Args...> message, Handler handler) {
  AddEventListener(message,
                   Action<Args...>::Unowned([handler](const Args&... args) { Guard([&] { handler(args...); }); }));
}

// Gives "-1" when no map is open.
std::string OpenLevelId() {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  return ToText(map ? map->LevelId() : -1);
}

// Describes the heroic level and includes "newbubble"; SendEventHomeEnter describes the homeland
// and leaves that key out.
void SendLogin() {
  Helper::SendEvent("login", BI::VisitFacts(BI::StatisticsOf(GameConstants::HeroicInstanceLevelID), true));
}

void SendEventHomeEnter() {
  Helper::SendEvent("home_enter", BI::VisitFacts(BI::StatisticsOf(GameConstants::HomeLandLevelID), false));
}

// Rebuilds all three values from the whole selection, so a later message replaces the earlier
// choice. Articles 5, 7 and 9, of which only 7 is paid, give reward 3, diamonds 1 and shopid
// "5,7,9,".
void OnSelectReward(const OrderedSet<Ptr<LevelRewardItemData>>& selected) {
  BI::BIEventLevel& level = Helper::level;
  level.reward = selected.Count();
  level.diamonds = 0;
  level.shopid.clear();
  for (const Ptr<LevelRewardItemData>& item : selected) {
    // The comparison adds 1 for a paid reward and 0 otherwise: this counts rewards, not the price.
    level.diamonds += item->payType == LevelRewardPayType::Pay;
    level.shopid += Format("{0},", item->articleId);
  }
}

void SendLevelEvent(int levelid, BI::LevelAction action) {
  // A player with its outpost and levelControl must exist here; unlike the shared facts, this
  // event has no empty values to fall back on.
  const Player& player = *GameServer::GetInstance().player;
  const BI::BIEventLevel& level = Helper::level;
  // The action is the one from the message, not level.action. A level that belongs to no outpost
  // is sent with chapter -1.
  Helper::SendEvent("level", {{"leveltype", TableRow("table_level", levelid).Text("FlowType")},
                              {"levelid", ToText(levelid)},
                              {"chapter", ToText(player.outpost->OutpostOfLevel(levelid).value_or(-1))},
                              {"isboxfull", ToText(player.levelControl->IsBoxFull())},
                              {"action", ToText(action)},
                              {"star", ToText(player.levelControl->GetLevelStarNum(levelid))},
                              {"reward", ToText(level.reward)},
                              {"diamonds", ToText(level.diamonds)},
                              {"shopid", level.shopid},
                              {"chestid", ToText(level.chestid)},
                              {"strength_expend", ToText(level.strength_expend)},
                              {"score", ToText(level.score)},
                              {"time_consume", ToText(level.time_consume())}});
}

void SendCurrencyEvent(int64_t type, int amount, BI::ObtainPath source, int total) {
  // A change whose source is 空 is not reported at all.
  if (source == BI::ObtainPath::空) return;
  Helper::SendEvent("currency", {{"currency_type", ToText(type)},
                                 {"amount", ToText(amount)},
                                 {"source", ToText(source)},
                                 {"total", ToText(total)},
                                 {"position", BI::Position()},
                                 {"levelid", OpenLevelId()}});
}

// Entering or leaving an activity's map.
void SendLte(bool leaving, int activityId, int levelId) {
  // May be null when the level is not in memory; AddMapFacts then gives 0 for "sumspace" and empty
  // text for the rest.
  const MapStatistics* map = BI::StatisticsOf(levelId);
  BIParameters pairs = {{"activityId", ToText(activityId)}, {"levelId", ToText(levelId)}};
  BI::AddMapFacts(pairs, map, {"sumspace", "nonespace", "uncurespace", "workers"});
  if (leaving) {
    // The merge counters go out only on leaving, so "lte_in" does not have these keys.
    for (const auto& [key, count] : PlayerHelper::levelStatistics()->MergeCounters(levelId))
      pairs.Add(key, ToText(count));
  }
  BI::AddMapFacts(pairs, map, {"inlay_num"});
  Helper::SendEvent(leaving ? "lte_out" : "lte_in", pairs);
}

// The two wrappers fix the leaving flag, because the messages carry just the activity and the
// level.
void SendLteIn(int activityId, int levelId) { SendLte(false, activityId, levelId); }
void SendLteOut(int activityId, int levelId) { SendLte(true, activityId, levelId); }

// Loading steps go without the common parameters.
void SendLoadEvent(BI::LoadEventType type) { Helper::SendPureEvent("loading_progress", {{"location", ToText(type)}}); }

void SendOperationEvent(int type) { Helper::SendEvent("user_operation", {{"operation_type", ToText(type)}}); }

void SendHeroEvent(int heroType, int level, bool freeaction, bool diamondaction, int collectseat, int cost) {
  // Goes back onto the bus instead of calling the helper; the MSG_BI_EVENT binding in BindListener
  // then sends it as an event named "Hero".
  Notify(MSG_BI_EVENT, "Hero",
         {{"hero_type", ToText(heroType)},
          {"hero_lv", ToText(level)},
          {"hero_freeaction", freeaction ? "1" : "0"},
          {"hero_diamondaction", diamondaction ? "1" : "0"},
          {"hero_collectseat", ToText(collectseat)},
          {"hero_cost", ToText(cost)}});
}

// Keyed by shopGoodsID. Different goods may share one event, as 9004 and 9005 do; goods not listed
// here send no attribution event.
const OrderedMap<int, std::string> kAttributionEventOfGoods = {
    {11, "af_purchase_fertile"}, {98, "af_purchase_mystical"}, {9004, "af_purchase_4.99"},  {9005, "af_purchase_4.99"},
    {9006, "af_purchase_9.99"},  {9007, "af_purchase_9.99"},   {9008, "af_purchase_49.99"}, {9009, "af_purchase_49.99"},
    {9010, "af_purchase_99.99"}, {9011, "af_purchase_99.99"},
};

// Keyed by the store's itemid, not by the shop goods id that the table above uses.
const OrderedMap<std::string, std::string> kMarketEventOfProduct = {
    {"com.tessik.plombar.package199", "sc_purchase_xinshou199"},
    {"com.tessik.plombar.land399", "sc_purchase_daoyu399"},
};

// Reports to ever fewer receivers. QXDSdk gets each purchase, whatever its status; Facebook gets
// successful ones, with tests only in debug mode; the two event tables serve successful real
// purchases. A successful test outside debug mode therefore stops after QXDSdk.
void TrackPurchase(const PurchaseReport& purchase) {
  BIParameters pairs = {{"position", BI::Position()}};
  BI::AddPlayerFacts(pairs, {"home_level", "maxlevel", "diamond"});
  pairs.Add("status", ToText(purchase.status));
  pairs.Add("playerid", User::GetUID());
  pairs.Add("sourcetype", ToText(purchase.shopType));
  pairs.Add("sourceid", ToText(purchase.shopGoodsID));
  pairs.Add("levelid", OpenLevelId());
  // Filled in here because logEventPurchase does not go through Send. The same completed list is
  // used again for the attribution event below.
  BI::FillCommonParameters(pairs);

  // A price that cannot be parsed counts as 0, and the purchase is still reported.
  const float price = TryParseFloat(purchase.price).value_or(0);
  // The price goes out in hundredths, "4.99" as 499. It is rounded because 4.99 has no exact float
  // value and truncation could give 498.
  QXDSdk::logEventPurchase(purchase.channel, purchase.itemid, purchase.itemName, purchase.usdPrice,
                           RoundToInt(price * 100), purchase.currency, purchase.isTest, purchase.isTrial,
                           purchase.isScalp, pairs);
  if (purchase.status != 0) return;
  if (!purchase.isTest || GameConstants::DEBUG_MODEL)
    FacebookInit::LogPurchase(price, purchase.currency, purchase.itemid);
  if (purchase.isTest) return;
  if (const std::string* name = kMarketEventOfProduct.Find(purchase.itemid)) Helper::SendMarketEventToBI(*name);
  if (const std::string* name = kAttributionEventOfGoods.Find(purchase.shopGoodsID))
    Helper::SendEventOnlyAF(*name, pairs);
}

}  // namespace

// Handlers added here have no matching removal, so the bindings stay for the run.
void BIEventListeners::BindListener() {
  Bind(MSG_BI_EVENT, &Helper::SendEvent);
  Bind(MSG_BI_EVENT_LOGIN_ENTER_GAME, &SendLogin);
  Bind(MSG_BI_EVENT_ON_LEVEL_SELECT_REWARD, &OnSelectReward);
  Bind(MSG_BI_EVENT_ENTER_HOMELADN, &SendEventHomeEnter);
  Bind(MSG_BI_EVENT_ENTER_LEVEL, &SendLevelEvent);
  Bind(MSG_BI_EVENT_LOAD, &SendLoadEvent);
  Bind(MSG_BI_EVENT_TUTORIAL, [](const std::string& id) { Helper::SendEvent("tutorial", {{"id", id}}); });
  Bind(MSG_BI_EVENT_CURRENCY, &SendCurrencyEvent);
  Bind(MSG_BI_EVENT_OPERATION, &SendOperationEvent);
  Bind(MSG_BI_EVENT_LTE_IN, &SendLteIn);
  Bind(MSG_BI_EVENT_LTE_OUT, &SendLteOut);
  Bind(MSG_BI_EVENT_HERO, &SendHeroEvent);
  // Switches the filter for partial events in BIEventHelper, so this message decides whether later
  // events such as "merge" go out.
  Bind(MSG_BI_EVENT_GRAY, &Helper::SetGray);
}

// Called directly and not through Bind, so it needs its own Guard.
void BIEventListeners::SendTrackrEvenueEvent(const PurchaseReport& purchase) {
  Guard([&] { TrackPurchase(purchase); });
}

}  // namespace fern
