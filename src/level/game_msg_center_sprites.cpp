// What the relay itself does when a sprite is dug up or sold off the open map.

#include "base/parse.h"
#include "config/table_datas.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "level/game_msg_center.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {

namespace {

bool IsArticleRow(int tableId) {
  const int64_t type = TryParseLong(TableDatas::GetDataSprite(tableId, "Type").value_or("")).value_or(0);
  return (type & GameConstants::GAMEOBJECT_SPRITE_ARTICLE) != 0;
}

}  // namespace

// The shovel's yes: the sprite dies without a death clip, and an article leaves its dust behind.
void GameMsgCenter::OnSpriteDestroy(int spriteID) {
  Logger::Log("销毁精灵 spriteID[", spriteID, "]");
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<BaseSprite> sprite = sprites ? sprites->GetSprite(spriteID) : nullptr;
  if (!sprite) return;
  sprite->Dying();
  if (IsArticleRow(sprite->TableID())) {
    EffectManager::GetInstance().AddToWorld(TableDatas::GetDataArticle(sprite->TableID(), "DestroyEffect"),
                                            sprite->Position());
  }
}

}  // namespace fern
