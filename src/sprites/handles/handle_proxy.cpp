#include "sprites/handles/handle_proxy.h"

#include "base/lists.h"
#include "core/game_constants.h"

namespace fern {

HandleProxy::HandleProxy() {
  referencesHandleDic.emplace_back(GameConstants::GAMEOBJECT_SPRITE_ARTICLE, "table_article_condition");
  referencesHandleDic.emplace_back(GameConstants::GAMEOBJECT_SPRITE_BUBBLE, "table_bubble_condition");
}

void HandleProxy::SpriteAddState(int spriteId, std::string_view state) {
  HandleData& held = spriteDataDic[spriteId];
  if (!Contains(held, state)) held.emplace_back(state);
}

void HandleProxy::SpriteRemoveState(int spriteId, std::string_view state) {
  const auto held = spriteDataDic.find(spriteId);
  if (held != spriteDataDic.end()) RemoveFirst(held->second, state);
}

bool HandleProxy::IsSpriteInState(int spriteId, std::string_view state) const {
  const auto held = spriteDataDic.find(spriteId);
  return held != spriteDataDic.end() && Contains(held->second, state);
}

bool HandleProxy::IsSpriteValidHandle(int spriteId, int64_t spriteType, std::string_view handleName) const {
  const auto held = spriteDataDic.find(spriteId);
  if (held == spriteDataDic.end()) return true;
  for (const auto& [typeBit, rules] : referencesHandleDic) {
    if (typeBit & spriteType) return rules.Allows(handleName, held->second);
  }
  return true;
}

void HandleProxy::Release() {
  referencesHandleDic.clear();
  spriteDataDic.clear();
}

}  // namespace fern
