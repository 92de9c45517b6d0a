/*
 * Collects pairs of creature and load from MSG_COLLECT_DATA and turns them into drops at the next
 * Update. AddCollectData only stores a pair; Update looks the creature up, builds a drop at its
 * cell and sends it out with MSG_DROP_ITEM_EVENT. Release ends the subscription, after which no
 * new pairs come in by message.
 */
#include "ai/characters/character_collect_controller.h"

#include "ai/characters/messages.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/global_grid.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {

CharacterCollectController::CharacterCollectController() {
  subscriptions.Add(MSG_COLLECT_DATA, {this, &CharacterCollectController::AddCollectData});
}

void CharacterCollectController::AddCollectData(int spriteId, int articleId) {
  _dataList.push_back({spriteId, articleId});
}

void CharacterCollectController::Update() {
  if (_dataList.empty()) return;
  // The list is taken out before the loop, so a load that arrives while a drop is being handled
  // waits for the next frame and does not change the list being walked.
  const std::vector<CollectData> waiting = std::move(_dataList);
  _dataList.clear();
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  for (const CollectData& load : waiting) {
    const Ptr<CharacterSprite> creature = sprites ? sprites->GetSprite<CharacterSprite>(load.spriteId) : nullptr;
    // The list has already been emptied, so a load whose creature is gone is not tried again.
    if (!creature) continue;
    DropEntityData drop(load.spriteId, GameConstants::SPRITE_SOURCE_TRANSPORT,
                        GlobalGrid::ConvertWorldToCell(creature->Position()), -1, -1);
    drop.DropItem(TableRow("table_sprite", load.articleId).Int("Type", GameConstants::GAMEOBJECT_SPRITE_ARTICLE),
                  load.articleId, 1);
    Notify(MSG_DROP_ITEM_EVENT, drop);
  }
}

void CharacterCollectController::Release() { subscriptions.Clear(); }

}  // namespace fern
