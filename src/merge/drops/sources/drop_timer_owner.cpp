/*
 * Finds the sprite behind a drop timer by its id and says whether the timer may run. Get keeps
 * what it finds, and EnableFrame builds on it, holding the cast of the sprite's record because it
 * runs on every frame.
 */
#include "merge/drops/sources/drop_timer_owner.h"

#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/normal_article_data.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {

BaseSprite* DropTimerOwner::Get() const {
  // A failed lookup is not remembered, so the registry is asked again on the next call.
  if (!sprite) {
    const Ptr<SpriteProxy>& registry = GameServer::GetInstance().spriteProxy;
    if (registry) sprite = registry->GetSprite(spriteId);
  }
  return sprite.Get();
}

bool DropTimerOwner::EnableFrame() const {
  const BaseSprite* owner = Get();
  if (!owner) return false;
  if (!owner->IsType(GameConstants::GAMEOBJECT_SPRITE_ARTICLE)) return true;
  // Held, so that a record made later cannot take the place of this one unnoticed.
  if (owner->Record() != castRecord) {
    castRecord = owner->Record();
    articleRecord = dynamic_cast<const NormalArticleData*>(castRecord.Get());
  }
  return !articleRecord || articleRecord->articleStateType != GameConstants::ARTICLE_STATE_BUBBLE_BIG;
}

}  // namespace fern
