#include "sprites/handles/handle_proxy.h"

#include "base/lists.h"
#include "core/game_constants.h"

namespace fern {

HandleProxy::HandleProxy() {
  referencesHandleDic.emplace_back(std::piecewise_construct,
                                   std::forward_as_tuple(GameConstants::GAMEOBJECT_SPRITE_ARTICLE),
                                   std::forward_as_tuple("table_article_condition", stateBits));
  referencesHandleDic.emplace_back(std::piecewise_construct,
                                   std::forward_as_tuple(GameConstants::GAMEOBJECT_SPRITE_BUBBLE),
                                   std::forward_as_tuple("table_bubble_condition", stateBits));
}

void HandleProxy::SpriteAddState(int spriteId, std::string_view state) {
  Held& held = spriteDataDic[spriteId];
  if (Contains(held.names, state)) return;
  held.names.emplace_back(state);
  held.bits |= stateBits.Of(state);
}

// The names are unique, so the state's bit goes with its name.
void HandleProxy::SpriteRemoveState(int spriteId, std::string_view state) {
  const auto held = spriteDataDic.find(spriteId);
  if (held != spriteDataDic.end() && RemoveFirst(held->second.names, state)) held->second.bits &= ~stateBits.Of(state);
}

bool HandleProxy::IsSpriteInState(int spriteId, std::string_view state) const {
  const auto held = spriteDataDic.find(spriteId);
  return held != spriteDataDic.end() && Contains(held->second.names, state);
}

bool HandleProxy::IsSpriteValidHandle(int spriteId, int64_t spriteType, std::string_view handleName) const {
  const auto held = spriteDataDic.find(spriteId);
  if (held == spriteDataDic.end()) return true;
  for (const auto& [typeBit, rules] : referencesHandleDic) {
    if (typeBit & spriteType) return rules.Allows(handleName, held->second.bits);
  }
  return true;
}

void HandleProxy::Release() {
  referencesHandleDic.clear();
  spriteDataDic.clear();
}

}  // namespace fern
