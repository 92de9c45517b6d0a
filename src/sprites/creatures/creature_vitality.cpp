/*
 * Picks the configuration row whose population band holds a given number. CacheConfig loads the
 * bands and has to run before the lookups, which otherwise find nothing. GetVitality without an
 * argument measures the open map from time to time and then uses the same lookup as the overload
 * that is given a number.
 */
#include "sprites/creatures/creature_vitality.h"

#include "core/game_server.h"
#include "core/util/game_utils.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

constexpr float kSecondsBetweenCounts = 15;

}  // namespace

void CreatureVitality::CacheConfig() {
  // Loading again replaces the bands instead of doubling them.
  vitalities.clear();
  for (const TableRow& row : TableRow::All("table_creature_vitality")) {
    vitalities.push_back({row.Int("PopulationMin"), row.Int("PopulationMax"), row});
  }
}

void CreatureVitality::SetIsHomeland(bool value) {
  isHomeLand = value;
  population = 0;
}

TableRow CreatureVitality::GetVitality() {
  const float now = GameUtils::GetTimer(true);
  // checkTime starts at the lowest float, so the first call measures at once. A count made at 100
  // seconds then serves until 115.
  if (now >= checkTime + kSecondsBetweenCounts) {
    checkTime = now;
    population = GetPower();
  }
  return GetVitality(population);
}

TableRow CreatureVitality::GetVitality(int forPopulation) const {
  // Bands are tried in table order and the first match wins, so where two overlap the earlier row
  // is used.
  for (const VitalityItem& band : vitalities) {
    if (band.MinVitality <= forPopulation && forPopulation <= band.MaxVitality) return band.row;
  }
  return {};
}

int CreatureVitality::GetPower() const {
  const GameServer& server = GameServer::GetInstance();
  if (isHomeLand) return server.player->coin->DragonPower();
  int power = 0;
  for (const Ptr<CharacterSprite>& creature : server.spriteProxy->GetAllCharacter()) {
    power += creature->TableData->Population;
  }
  return power;
}

}  // namespace fern
