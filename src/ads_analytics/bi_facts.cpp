/*
 * Reads game state and turns it into the text pairs that analytics events carry. Two tables map a
 * key to the getter behind it; AddPlayerFacts and AddMapFacts look keys up there, and VisitFacts
 * and FillCommonParameters combine them into larger sets. Additions here use TryAdd, so the first
 * value for a key wins: an event sets its own values first and FillCommonParameters completes the
 * list afterwards. The game may be only partly loaded, so a missing player, store or map gives
 * empty text, or 0 for a few counts, and missing features leave their keys out.
 */
#include "ads_analytics/bi_facts.h"

#include "account/user.h"
#include "ads_analytics/bi_user_rank.h"
#include "ai/energy/physical_proxy.h"
#include "ai/energy/worker_control.h"
#include "ai/energy/worker_physical_control.h"
#include "assets/version/game_version.h"
#include "base/format.h"
#include "base/lists.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "homeland/renovation/schedule_data_controller.h"
#include "illustration/illustration_library.h"
#include "level/level_persistent_controller.h"
#include "map/map_statistics.h"
#include "newhome/orders/order_system.h"
#include "outpost/outpost_proxy.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/statistic_proxy.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/app/clock.h"
#include "progression/level_control.h"
#include "ranking/score_rank_storage_proxy.h"

namespace fern::BI {
namespace {

// A store that does not exist yet gives empty text, which analytics can tell from a real 0.
// std::invoke lets the getter be a member function pointer, as in Fact, or a lambda, as in
// Counter.
template <class Store, class Getter>
std::string Read(const Ptr<Store>& store, Getter getter) {
  return store ? ToText(std::invoke(getter, *store)) : "";
}

// The store and the getter are template arguments, so each pair becomes a plain function without
// captures whose address fits in the table below.
template <auto kStore, auto kGetter>
std::string Fact(const Player& player) {
  return Read(player.*kStore, kGetter);
}

template <int StatisticsData::* kCounter>
std::string Counter(const Player& player) {
  // Parsed as (*store.data).*kCounter, since the unary star binds tighter than the member pointer.
  // Read checks only the store, so its data must exist.
  return Read(player.statistics, [](const StatisticProxy& store) { return *store.data.*kCounter; });
}

// The keys are the names sent to the service and may differ from the getter's: "population" reads
// DragonPower and "stone" reads Ore_Totle. A key passed to AddPlayerFacts must have an entry here.
const OrderedMap<std::string, std::string (*)(const Player&)> kPlayerFacts = {
    {"home_level", &Fact<&Player::scoreSystem, &ScoreSystemControl::HomeLevel>},
    {"newhome_home_level", &Fact<&Player::scoreSystem, &ScoreSystemControl::HeroicInstanceLevel>},
    {"secondhome_level", &Fact<&Player::scoreSystem, &ScoreSystemControl::PetsEdenLevel>},
    {"home_name", &Fact<&Player::userDataProxy, &UserDataProxy::GetUserHomeName>},
    {"score", &Fact<&Player::coin, &CoinProxy::Score>},
    {"coin", &Fact<&Player::coin, &CoinProxy::Gold_Totle>},
    {"stone", &Fact<&Player::coin, &CoinProxy::Ore_Totle>},
    {"diamond", &Fact<&Player::coin, &CoinProxy::Diamond>},
    {"clover", &Fact<&Player::coin, &CoinProxy::Clover>},
    {"population", &Fact<&Player::coin, &CoinProxy::DragonPower>},
    {"newhome_mana", &Fact<&Player::coin, &CoinProxy::Magic_Heroic>},
    {"newhome_goldbean", &Fact<&Player::coin, &CoinProxy::Gold_Heroic>},
    {"maxgold", &Fact<&Player::coin, &CoinProxy::GoldMax>},
    {"maxstone", &Fact<&Player::coin, &CoinProxy::OreMax>},
    {"strength", &Fact<&Player::physical, &PhysicalProxy::Physical>},
    {"newhome_physical", &Fact<&Player::workerPhysicalControl, &WorkerPhysicalControl::_WorkerPhysical>},
    {"workers_max", &Fact<&Player::workerControl, &WorkerControl::MaxWorkerCount>},
    {"workers_use", &Fact<&Player::workerControl, &WorkerControl::CurWorkerCount>},
    {"progress", &Fact<&Player::outpost, &OutpostProxy::getMaxUnlockPlanId>},
    {"maxlevel", &Fact<&Player::outpost, &OutpostProxy::GetMaxUnlockLevelId>},
    {"totalstar", &Fact<&Player::levelControl, &LevelControl::GetAllLevelStar>},
    {"unlock_illustration", &Fact<&Player::illustration, &IllustrationLibrary::UnlockedCount>},
    {"unclick_illustration", &Fact<&Player::illustration, &IllustrationLibrary::UnclickedCount>},
    {"article_fuse_times_operation", &Counter<&StatisticsData::article_fuse_times_operation>},
    {"article_fuse_times_auto", &Counter<&StatisticsData::article_fuse_times_auto>},
    {"article_three_fuse", &Counter<&StatisticsData::article_three_fuse>},
    {"article_four_fuse", &Counter<&StatisticsData::article_four_fuse>},
    {"article_five_fuse", &Counter<&StatisticsData::article_five_fuse>},
    {"creature_fuse_times_operation", &Counter<&StatisticsData::creature_fuse_times_operation>},
    {"creature_fuse_times_auto", &Counter<&StatisticsData::creature_fuse_times_auto>},
    {"creature_three_fuse", &Counter<&StatisticsData::creature_three_fuse>},
    {"creature_five_fuse", &Counter<&StatisticsData::creature_five_fuse>},
};

// "sumspace" is not in this table because it counts a collection of cells and has no single
// getter; AddMapFacts handles it apart.
const OrderedMap<std::string, int (MapStatistics::*)() const> kMapFacts = {
    {"nonespace", &MapStatistics::GetNoArticleCellCount},
    {"uncurespace", &MapStatistics::GetUncuredCount},
    {"cure_amount", &MapStatistics::GetCureAmount},
    {"suspension", &MapStatistics::suspension},
    {"newbubble", &MapStatistics::newbubble},
    {"workers", &MapStatistics::GetWorkerCount},
    {"workerenergy", &MapStatistics::workerenergy},
    {"workerenergy_max", &MapStatistics::workerenergy_max},
    {"inlay_num", &MapStatistics::GetEmbedCount},
};

// The key each food is sent under, with the id that the order system is asked for.
constexpr std::pair<const char*, int> kOrderFoods[] = {
    {"xiaomai", 108005},  {"caomei", 108105},     {"shuidao", 108205}, {"ningmeng", 108305},   {"pingguo", 108405},
    {"nangua", 108505},   {"xiangjiao", 108605},  {"qisehua", 108705}, {"yumi", 108805},       {"xianhuadai", 150005},
    {"shuitong", 150006}, {"shachongji", 150007}, {"huafei", 150008},  {"yingyangji", 150009},
};

std::string LocalTime() {
  const platform::CivilTime now = platform::Clock::LocalNow();
  // Changes the hour to a twelve-hour clock without ever giving 0: hour 0 becomes 12 AM, 12
  // becomes 12 PM and 13 becomes 1 PM. Minutes and seconds have two digits; the hour, day and
  // month are not padded.
  return Format("{0}/{1}/{2} {3}:{4:D2}:{5:D2} {6}", now.month, now.day, now.year, (now.hour + 11) % 12 + 1, now.minute,
                now.second, now.hour < 12 ? "AM" : "PM");
}

// Unlike the player and map facts, a feature that is not there adds no key at all, not even an
// empty one.
void AddFeatureFacts(BIParameters& parameters) {
  const GameServer& server = GameServer::GetInstance();
  // The version depends on this check too, so events sent before the order system exists go
  // without it.
  if (server.orderSystem) {
    parameters.TryAdd("version", GameVersion::GetInstance().CompleteFullVersion());
    for (const auto& [key, foodId] : kOrderFoods)
      parameters.TryAdd(key, ToText(server.orderSystem->GetFoodForBI(foodId)));
  }
  // Everything below is read from the player's stores.
  if (!server.player) return;
  if (const auto& schedule = server.player->scheduleDataController) {
    parameters.TryAdd("design_level", ToText(schedule->CurrentSchedule()));
  }
  const auto& ranking = server.player->scoreRankStorageProxy;
  // The && binds tighter than the ?:, so the standing is asked for only when both the ranking
  // store and operationalActivities exist. Without a running standing, none of the four rank keys
  // is added.
  if (const auto standing = ranking && server.operationalActivities ? ranking->RunningStanding() : std::nullopt) {
    parameters.TryAdd("rank", ToText(standing->grading));
    parameters.TryAdd("rank_ranking", ToText(standing->rank));
    parameters.TryAdd("rank_activity_id", ToText(standing->activityId));
    parameters.TryAdd("rank_group_id", standing->groupIds);
  }
}

}  // namespace

std::string Position() { return ToText(GameControl::GetCurrentStateId()); }

// Returns null if there is no cache, the level is not in it or it has no dataController. The
// pointer does not own the statistics, and the local hold on the level ends here, so use it at
// once and do not store it.
const MapStatistics* StatisticsOf(int levelId) {
  const Ptr<ILevelCacheProxy>& cache = GameServer::GetInstance().levelPersist;
  const Ptr<Persistence::Level> level = cache ? cache->GetLevel(levelId) : nullptr;
  return level && level->dataController ? level->dataController->statistics.Get() : nullptr;
}

void AddMapFacts(BIParameters& parameters, const MapStatistics* map, Keys keys) {
  for (const std::string_view key : keys) {
    if (key == "sumspace") {
      // With no map this is 0, where the other keys give empty text.
      parameters.TryAdd("sumspace", ToText(map ? Count(map->GetUnlockedCells()) : 0));
    } else {
      // The table is consulted only when there is a map, so a key missing from kMapFacts goes
      // unnoticed while map is null.
      parameters.TryAdd(std::string(key), map ? ToText((map->*kMapFacts.At(key))()) : "");
    }
  }
}

void AddPlayerFacts(BIParameters& parameters, Keys keys) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // As with the map facts, without a player each key is added empty and kPlayerFacts is not
  // consulted.
  for (const std::string_view key : keys)
    parameters.TryAdd(std::string(key), player ? kPlayerFacts.At(key)(*player) : "");
}

// Call it after the event's own values are in place, since it fills only the gaps. It can run at
// any stage of loading: what cannot be read yet becomes empty, 0 or absent.
void FillCommonParameters(BIParameters& parameters) {
  const MapStatistics* newHome = StatisticsOf(GameConstants::HeroicInstanceLevelID);
  parameters.TryAdd("playerid", User::GetUID());
  parameters.TryAdd("deviceid", User::DeviceID());
  parameters.TryAdd("time", LocalTime());
  AddPlayerFacts(parameters, {"home_level", "home_name"});
  // Describes the heroic level unless the event already has the key: "lte_in" sets "sumspace" from
  // its activity's map first, and that value stays.
  AddMapFacts(parameters, newHome, {"sumspace"});
  AddPlayerFacts(parameters,
                 {"strength", "score", "coin", "stone", "diamond", "clover", "population", "progress", "maxlevel"});
  parameters.TryAdd("frame_count", ToText(platform::Clock::FrameCount()));
  parameters.TryAdd("debug_mode", ToText(GameConstants::DEBUG_MODEL));
  parameters.TryAdd("user_rank", ToText(BIUserRank::GetInstance().rank));
  AddPlayerFacts(parameters, {"newhome_home_level", "newhome_physical", "newhome_mana", "newhome_goldbean"});
  // Sent as 0, not empty, while the heroic level is out of memory.
  parameters.TryAdd("newhome_pointland", ToText(newHome ? newHome->GetUnlockedIceGroupCount() : 0));
  AddPlayerFacts(parameters, {"secondhome_level", "workers_max", "workers_use"});
  AddFeatureFacts(parameters);
}

// Login and logout pass true for the big bubbles; entering the homeland passes false, and
// "newbubble" is then left out. A null map is allowed and gives empty map facts.
BIParameters VisitFacts(const MapStatistics* map, bool withBigBubbles) {
  BIParameters facts;
  AddMapFacts(facts, map, {"nonespace", "uncurespace", "cure_amount", "suspension"});
  if (withBigBubbles) AddMapFacts(facts, map, {"newbubble"});
  AddMapFacts(facts, map, {"workers", "workerenergy", "workerenergy_max"});
  AddPlayerFacts(facts, {"totalstar", "maxgold", "maxstone"});
  return facts;
}

}  // namespace fern::BI
