/*
 * Looks up the vitality band for the player's dragon power and applies the number in the named
 * column to the creature's stamina.
 */
#include "sprites/creatures/extra_sp_logic.h"

#include "config/caches/table_cache_proxy.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_vitality.h"

namespace fern {

void ExtraSpLogic::ChangeSP(CharacterSprite& creature, std::string_view column) {
  const GameServer& server = GameServer::GetInstance();
  const TableRow band = server.tableCacheProxy->CreatureVitality()->GetVitality(server.player->coin->DragonPower());
  // When no band holds that power, the stamina is left alone.
  if (band) creature.ChangeSP(band.Int(column));
}

}  // namespace fern
