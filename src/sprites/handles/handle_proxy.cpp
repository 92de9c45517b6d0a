/*
 * Keeps each sprite's states both as names and as a 64-bit mask, and checks the mask against the
 * rules for the sprite's type. The constructor reads two condition tables with one shared set of
 * state bits, so a state has the same bit in both. Adding and removing change names and mask
 * together, then copy the mask to a flat list for ids from 0 to 65535; for other ids the mask is
 * read from the hash map.
 */
#include "sprites/handles/handle_proxy.h"

#include "base/lists.h"
#include "core/game_constants.h"

namespace fern {
namespace {

// Ids beyond this are looked up by hash, so that an odd one cannot make the list huge.
constexpr int kDenseIds = 1 << 16;

bool IsDense(int spriteId) { return spriteId >= 0 && spriteId < kDenseIds; }

}  // namespace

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
  // A state that no rule names adds no bit: its name is kept for IsSpriteInState, and the mask
  // stays as it was.
  held.bits |= stateBits.Of(state);
  SetHeldBits(spriteId, held.bits);
}

// The names are unique, so the state's bit goes with its name.
void HandleProxy::SpriteRemoveState(int spriteId, std::string_view state) {
  const auto held = spriteDataDic.find(spriteId);
  if (held != spriteDataDic.end() && RemoveFirst(held->second.names, state)) {
    held->second.bits &= ~stateBits.Of(state);
    SetHeldBits(spriteId, held->second.bits);
  }
}

bool HandleProxy::IsSpriteInState(int spriteId, std::string_view state) const {
  const auto held = spriteDataDic.find(spriteId);
  return held != spriteDataDic.end() && Contains(held->second.names, state);
}

// A sprite that holds no state that a rule names is blocked by no rule.
bool HandleProxy::IsSpriteValidHandle(int spriteId, int64_t spriteType, std::string_view handleName) const {
  const uint64_t held = HeldBits(spriteId);
  if (held == 0) return true;
  for (const auto& [typeBit, rules] : referencesHandleDic) {
    // The first group whose type bit matches decides alone, so the order of the groups matters for
    // a sprite with both bits.
    if (typeBit & spriteType) return rules.Allows(handleName, held);
  }
  return true;
}

void HandleProxy::Remove(int spriteId) {
  spriteDataDic.erase(spriteId);
  // The flat list is a copy, so without this the forgotten sprite's states would go on blocking
  // handles.
  SetHeldBits(spriteId, 0);
}

void HandleProxy::Release() {
  referencesHandleDic.clear();
  spriteDataDic.clear();
  heldBits.clear();
}

uint64_t HandleProxy::HeldBits(int spriteId) const {
  if (IsDense(spriteId)) return spriteId < std::ssize(heldBits) ? heldBits[spriteId] : 0;
  const auto held = spriteDataDic.find(spriteId);
  return held == spriteDataDic.end() ? 0 : held->second.bits;
}

void HandleProxy::SetHeldBits(int spriteId, uint64_t bits) {
  if (!IsDense(spriteId)) return;
  if (spriteId >= std::ssize(heldBits)) {
    // A missing entry already reads as 0, so the list does not grow for it. Setting bits for id 9
    // in an empty list makes ten entries, the first nine of them 0.
    if (bits == 0) return;
    heldBits.resize(spriteId + 1);
  }
  heldBits[spriteId] = bits;
}

}  // namespace fern
