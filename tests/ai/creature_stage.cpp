/*
 * Sets up the tables, the player and the services that creatures look up, and then adds creatures
 * to the sprite registry on request. The constructor runs in a fixed order: rows, caches built
 * from them, player, services. Add relies on all of it, so a derived fixture calls it only once
 * the base is built and its trees are written.
 */
#include "tests/ai/creature_stage.h"

#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/behavior_data.h"
#include "config/caches/table_cache_proxy.h"
#include "config/data_center.h"
#include "core/game_server.h"
#include "level/game_msg_center.h"
#include "map/global_grid.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"

namespace fern {

CreatureStage::CreatureStage(std::string_view spriteRows, std::string_view creatureRows)
    : sprites(Make<SpriteProxy>()), relations(Make<AIActionRelationProxy>()), relay(Make<GameMsgCenter>()) {
  SetRows("table_sprite", spriteRows);
  SetRows("table_creature", creatureRows);
  LoadTableCaches();
  LoadPlayer();
  DataCenter::behaviorData = Make<BehaviorData>();
  // Called for what creating the instance does; the result is not needed.
  BehaviorConfigNode::Instance();
  GameServer::GetInstance().SetHandle(Make<HandleProxy>());
  GameServer::GetInstance().SetSpriteFeature(sprites);
  GameServer::GetInstance().SetAIRelation(relations);
}

Ptr<CharacterSprite> CreatureStage::Add(int tableId, Cell cell) {
  // The record gets its table row and world position before the registry builds a sprite from it.
  const auto record = Make<CharacterSpriteData>();
  record->SetDataValue(tableId, GlobalGrid::ConvertCellToWorld(cell), true);
  return sprites->AddNewSprite(record, false).Cast<CharacterSprite>();
}

}  // namespace fern
