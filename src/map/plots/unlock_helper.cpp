/*
 * Answers whether a plot's condition is met by turning it into a number that is compared with the
 * required one. Real quantities such as scores and coins are returned as they stand, while
 * yes-or-no conditions are mapped to the required value or to one less. The remaining methods give
 * the texts and icon for the conditions that have them, or nothing.
 */
#include "map/plots/unlock_helper.h"

#include <limits>

#include "base/format.h"
#include "config/levels/level_config.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/plots/group_logic.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "sprites/sprite_statistics_proxy.h"

namespace fern {
namespace {

// The largest int, so the comparison with the required value holds whatever that value is.
constexpr int kAlways = std::numeric_limits<int>::max();

const CoinProxy& Coins() { return *GameServer::GetInstance().player->coin; }
const ScoreSystemControl& Scores() { return *GameServer::GetInstance().player->scoreSystem; }

// Without an open map no plot counts as open.
bool GroupOpen(int groupId) {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  return map && map->Logic().groupLogic->IsUnlocked(groupId);
}

}  // namespace

bool UnlockHelper::ArticleOnMap(int tableId) {
  const Ptr<SpriteStatisticsProxy>& statistics = GameServer::GetInstance().spriteStatisticsProxy;
  return statistics && statistics->GetValidCount(tableId, false) >= 1;
}

int UnlockHelper::GetConditionValue(Condition condition, int value) {
  switch (condition) {
    case Condition::NOT_USE:
    case Condition::NO_CONDITION:
    // An outpost's widget checks its plan itself.
    case Condition::OUTPOST_PROGRESS: return kAlways;
    // For a required plot 7, an open plot gives 7 and passes, and a shut one gives 6 and fails.
    case Condition::GROUP_ID: return GroupOpen(value) ? value : value - 1;
    case Condition::ARTICLE:
    case Condition::HABITAT: return ArticleOnMap(value) ? value : value - 1;
    case Condition::HERO_GRADE: return Scores().HeroicInstanceLevel();
    case Condition::MAGIC_VALUE: return Coins().Magic_Heroic();
    case Condition::ICE_SCORE: return Coins().IceScore();
    case Condition::PET_LEVEL: return Scores().PetsEdenLevel();
    case Condition::POPULATION: return Coins().DragonPower();
    // Prices are paid, and the others are opened by whatever they name.
    case Condition::DIAMOND:
    case Condition::PET_STICK:
    case Condition::CODE_CONTROL:
    case Condition::DOLLOR: return value - 1;
  }
  // Reached when a number cast to the enum matches none of its names; such a condition stays
  // unmet.
  return value - 1;
}

OptionalText UnlockHelper::GetConditionProgressText(Condition condition, int value) {
  if (condition != Condition::POPULATION || value < 1) return std::nullopt;
  const int population = Coins().DragonPower();
  // The player's figure is coloured only while it falls short: 30 of 50 is coloured, 50 of 50 is
  // plain.
  if (population < value) return Format("<color=#FF5349>{0}<color=\"white\">/{1}", population, value);
  return Format("{0}/{1}", population, value);
}

OptionalText UnlockHelper::GetConditionLevelText(Condition condition, int value) {
  if (condition != Condition::HERO_GRADE && condition != Condition::PET_LEVEL) return std::nullopt;
  return Format("{0}", value);
}

OptionalText UnlockHelper::GetConditionIcon(int groupId, Condition condition) {
  if (condition != Condition::ARTICLE) return std::nullopt;
  return GetIcon(groupId);
}

// Empty when no map is open or the plot has no table row.
std::string UnlockHelper::GetIcon(int groupId) {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  if (!map) return {};
  const std::string& row = map->Logic().levelConfig->group.GetTableId(groupId);
  if (row.empty()) return {};
  return OrEmpty(TableDatas::GetData("table_level_cloudgroup", row, "CloudHeadResource"));
}

UnlockHelper::Condition UnlockHelper::GetCoinRelatedCondition(int64_t figure) {
  switch (figure) {
    case 1005: return Condition::POPULATION;
    case 1012: return Condition::MAGIC_VALUE;
    case 1025: return Condition::ICE_SCORE;
    default: return Condition::NO_CONDITION;
  }
}

}  // namespace fern
