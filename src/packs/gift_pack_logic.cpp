/*
 * Decides whether a gift pack may open and draws which one. ReadTable turns the two tables into
 * trigger rules and weighted pools, and it has to run before the other methods have anything to
 * work on. Trigger compares the rules with the player's present state and with the population at
 * the start of the cycle. GetRandomSystemShopID picks the pools by population and rank and draws
 * by weight, leaving out the pack to avoid. The player's values are read afresh on each call and
 * fall back to 0 where their source is missing.
 */
#include "packs/gift_pack_logic.h"

#include <random>

#include "account/login_statistics.h"
#include "ads_analytics/bi_user_rank.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/time/time_helper.h"
#include "level/level_persistent_controller.h"
#include "map/map_statistics.h"
#include "packs/system_shop_gift_pack.h"
#include "packs/system_shop_proxy.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"

namespace fern {
namespace {

constexpr int64_t kDay = 86400;

// Each cell is a whole number; an empty or unreadable one counts as 0.
int Number(const TableRow& row, std::string_view column) { return row.Int(column, 0); }

// One generator, seeded on first use and shared by the later draws, so that each draw continues
// the same sequence.
std::mt19937& Draws() {
  static std::mt19937 source{std::random_device{}()};
  return source;
}

}  // namespace

void GiftPack_Logic::ReadTable() {
  // Emptied first, so that reading the tables again replaces the rules and pools instead of
  // doubling them.
  m_TriggerDataList.clear();
  m_GiftDataList.clear();
  for (const TableRow& row : TableRow::All(TableName_Trigger)) {
    GiftPack_TriggerLogicData rule;
    rule.populationMin = Number(row, "PopulationMIN");
    rule.populationMax = Number(row, "PopulationMAX");
    for (int k = 1; k <= 3; ++k) {
      const int type = Number(row, Format("type{0}", k));
      // Only -1 ends the conditions. An empty cell reads as 0 and is kept as a condition of type
      // 0, which never holds and so blocks its rule.
      if (type == -1) break;
      rule.ConditionConfigList.push_back({static_cast<GiftPack_TriggerLogicData::ConditionType>(type),
                                          Number(row, Format("args{0}_1", k)), Number(row, Format("args{0}_2", k))});
    }
    m_TriggerDataList.push_back(std::move(rule));
  }
  for (const TableRow& row : TableRow::All(TableName_Gift)) {
    GiftPack_RandomLogicData pool;
    pool.populationMin = Number(row, "PopulationMIN");
    pool.populationMax = Number(row, "PopulationMAX");
    pool.layerID = Number(row, "MidID");
    for (int k = 1; k <= 20; ++k) {
      const int shop = Number(row, Format("Shop{0}", k));
      if (shop == -1) break;
      const int weight = Number(row, Format("Weight{0}", k));
      pool.WeightConfigList.push_back({shop, weight});
      // Kept in step with the list, because GetWeightSum starts from this total and the draw takes
      // its upper bound from there.
      pool.weightSum += weight;
    }
    m_GiftDataList.push_back(std::move(pool));
  }
}

bool GiftPack_Logic::Trigger(int CycleStartPoluation) const {
  const int population = Population();
  // Without any rules there is nothing to meet, so the player qualifies.
  if (m_TriggerDataList.empty()) return true;
  for (const GiftPack_TriggerLogicData& rule : m_TriggerDataList) {
    // Both ends of the range belong to it: with 100 to 200, a population of 200 still fits.
    if (population < rule.populationMin || population > rule.populationMax) continue;
    // A rule without conditions never qualifies anyone. Otherwise its conditions must all hold,
    // while the rules are alternatives: the first one that holds is enough.
    bool all = !rule.ConditionConfigList.empty();
    for (const GiftPack_TriggerLogicData::ConditionConfig& condition : rule.ConditionConfigList) {
      if (!TriggerCheckCondition(static_cast<int>(condition.type), condition.args1, condition.args2,
                                 CycleStartPoluation)) {
        all = false;
        break;
      }
    }
    if (all) return true;
  }
  return false;
}

bool GiftPack_Logic::TriggerCheckCondition(int type, int args1, int args2, int cycleStartPoluation) const {
  switch (type) {
    case 1: return TriggerCheckCondition_type1(args1);
    case 2: return TriggerCheckCondition_type2(args1, args2);
    case 3: return TriggerCheckCondition_type3(args1, cycleStartPoluation);
    case 4: return TriggerCheckCondition_type4(args1);
    // An unknown type fails, and with it the whole rule that carries it.
    default: return false;
  }
}

// The homeland is nearly free of infection.
bool GiftPack_Logic::TriggerCheckCondition_type1(int args1) const { return HomelandInfectCellCount() <= args1; }

// The player's login day, while the population is still small.
bool GiftPack_Logic::TriggerCheckCondition_type2(int args1, int args2) const {
  // The day must match exactly: with args1 at 3, the condition holds on login day 3 and no longer
  // on day 4.
  return LoginDays() == args1 && Population() <= args2;
}

// The population has grown by at most so much since the cycle began.
bool GiftPack_Logic::TriggerCheckCondition_type3(int args1, int cycleStartPoluation) const {
  // From a start of 100 with args1 at 20, a population of 120 holds and 121 does not. A population
  // that has shrunk gives a negative difference and holds for an args1 of 0 or more.
  return Population() - cycleStartPoluation <= args1;
}

// So many days have passed since the cycle began.
bool GiftPack_Logic::TriggerCheckCondition_type4(int args1) const {
  const int64_t start = systemShop_GiftPack.Data().CycleStartTimeStamp;
  // Counts elapsed seconds, not calendar days: 2 days hold from 172800 seconds after the start.
  // The product is formed in 64 bits so that a large day count does not overflow.
  return TimeHelper::GetTimeStamp(false) - start >= static_cast<int64_t>(args1) * kDay;
}

int GiftPack_Logic::GetWeightSum(const GiftPack_RandomLogicData& data, int avoidID) {
  // Shop ids to avoid are positive; 0 or less means that nothing is avoided.
  if (avoidID <= 0) return data.weightSum;
  // With weights 50, 30 and 20 and the second pack avoided, the sum is 100 - 30 = 70. An id that
  // is not in the pool takes nothing off.
  for (const GiftPack_RandomLogicData::WightConfig& entry : data.WeightConfigList)
    if (entry.systemShopID == avoidID) return data.weightSum - entry.weight;
  return data.weightSum;
}

int GiftPack_Logic::GetRandomSystemShopID(int avoidID) const {
  const int population = Population();
  const int rank = UserRank();
  Logger::Log("GiftPack_Logic.GetRandomSystemShopID() user rank =", rank);
  int result = 0;
  for (const GiftPack_RandomLogicData& pool : m_GiftDataList) {
    if (population < pool.populationMin || population > pool.populationMax || pool.layerID != rank) continue;
    const int sum = GetWeightSum(pool, avoidID);
    // Nothing can be drawn here, and the distribution below needs an upper bound of at least 1.
    if (sum == 0) continue;
    const int drawn = std::uniform_int_distribution<int>(1, sum)(Draws());
    const std::vector<GiftPack_RandomLogicData::WightConfig>& entries = pool.WeightConfigList;
    // Should the walk run past the end, the first pack that is not avoided: the avoided one may stand twice in a pool,
    // and opening it again would put the same pack on both buttons.
    int chosen = 0;
    for (const GiftPack_RandomLogicData::WightConfig& entry : entries) {
      if (entry.systemShopID == avoidID) continue;
      chosen = entry.systemShopID;
      break;
    }
    // The draw falls into the stretch that each weight covers. With packs 201, 202 and 203 at
    // weights 50, 30 and 20 and 202 avoided, the sum is 70: a draw of 1 to 50 gives 201, and 51 to
    // 70 gives 203.
    int running = 0;
    for (const GiftPack_RandomLogicData::WightConfig& entry : entries) {
      if (entry.systemShopID == avoidID) continue;
      running += entry.weight;
      if (running >= drawn) {
        chosen = entry.systemShopID;
        break;
      }
    }
    // The loop goes on, so where several pools fit, the last one that can be drawn from decides.
    result = chosen;
  }
  return result;
}

int GiftPack_Logic::Population() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->coin ? player->coin->DragonPower() : 0;
}

int GiftPack_Logic::UserRank() { return BIUserRank::GetInstance().rank; }

// A homeland that is not loaded reads as 0 infected cells, which meets condition type 1 for an
// args1 of 0 or more.
int GiftPack_Logic::HomelandInfectCellCount() {
  const Ptr<ILevelCacheProxy>& levels = GameServer::GetInstance().levelPersist;
  if (!levels) return 0;
  const Ptr<Persistence::Level> level = levels->GetLevel(GameConstants::HomeLandLevelID);
  if (!level || !level->dataController || !level->dataController->statistics) return 0;
  return level->dataController->statistics->infectCellCount;
}

int GiftPack_Logic::LoginDays() {
  const Ptr<LoginStatistics>& logins = GameServer::GetInstance().loginStatistics;
  return logins ? logins->LoginDays() : 0;
}

}  // namespace fern
