/*
 * Walks the list from its end once a tick and removes, skips or updates each entry. Additions join
 * the end at once, while removals are only noted and carried out when the walk reaches the entry.
 * A machine that comes to rest is flagged and skipped until Wake notes its id, which TakeWake then
 * uses up.
 */
#include "sprites/life/sprite_state_machine_manager.h"

#include <algorithm>

#include "core/game_server.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "sprites/life/sprite_state_machine.h"
#include "sprites/sprite_proxy.h"

namespace fern {

void SpriteStateMachineManager::AddSprite(int spriteId) {
  if (!listed.insert(spriteId).second) return;
  TakeWake(spriteId);
  const Ptr<SpriteProxy>& registry = GameServer::GetInstance().spriteProxy;
  spriteIDList.push_back({.spriteId = spriteId, .sprite = registry ? registry->GetSprite(spriteId) : nullptr});
}

void SpriteStateMachineManager::RemoveSprite(int spriteId) {
  // An id that is not listed is not noted, or the mark would wait and remove a sprite added under
  // that id later.
  if (listed.contains(spriteId)) removes.insert(spriteId);
}

void SpriteStateMachineManager::Update() {
  const Ptr<SpriteProxy>& registry = GameServer::GetInstance().spriteProxy;
  const float dt = GameUtils::GetDeltaTime();
  for (auto i = std::ssize(spriteIDList) - 1; i >= 0; --i) {
    Entry& entry = spriteIDList[i];
    const int spriteId = entry.spriteId;
    if (!removes.empty() && removes.erase(spriteId)) {
      listed.erase(spriteId);
      TakeWake(spriteId);
      // Erasing at i moves only the entries behind it, which this tick has passed or which were
      // added during it, so the walk goes on correctly at i - 1.
      spriteIDList.erase(spriteIDList.begin() + i);
      continue;
    }
    if (entry.resting && !TakeWake(spriteId)) continue;
    entry.resting = false;
    // One that was added before the registry had it is looked for again. A removed sprite's machine has stopped.
    if (!entry.sprite && registry) entry.sprite = registry->GetSprite(spriteId);
    if (BaseSprite* sprite = entry.sprite.Get()) {
      SpriteStateMachine& machine = *sprite->GetStateMachine();
      machine.Update(dt);
      // A tick only adds to the end of the list.
      if (!machine.IsResting()) continue;
      // Looked up by index again, because the machine's tick may have added sprites, and a vector
      // that grows can move its entries and leave the earlier reference dangling.
      spriteIDList[i].resting = true;
      machine.RestIn(*this, spriteId);
    } else {
      Logger::LogWarning(Logger::StrConcat("Sprite is null:", spriteId));
    }
  }
}

void SpriteStateMachineManager::Wake(int spriteId) {
  if (listed.contains(spriteId)) woken.push_back(spriteId);
}

bool SpriteStateMachineManager::TakeWake(int spriteId) {
  // The order of the woken ids does not matter, so the last one fills the gap: taking 4 from 4, 7,
  // 9 leaves 9, 7.
  const auto found = std::ranges::find(woken, spriteId);
  if (found == woken.end()) return false;
  *found = woken.back();
  woken.pop_back();
  return true;
}

}  // namespace fern
