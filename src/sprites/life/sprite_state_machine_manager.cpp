#include "sprites/life/sprite_state_machine_manager.h"

#include "core/game_server.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "sprites/life/sprite_state_machine.h"
#include "sprites/sprite_proxy.h"

namespace fern {

void SpriteStateMachineManager::AddSprite(int spriteId) {
  if (!listed.insert(spriteId).second) return;
  const Ptr<SpriteProxy>& registry = GameServer::GetInstance().spriteProxy;
  spriteIDList.push_back({spriteId, registry ? registry->GetSprite(spriteId) : nullptr});
}

void SpriteStateMachineManager::RemoveSprite(int spriteId) {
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
      spriteIDList.erase(spriteIDList.begin() + i);
      continue;
    }
    // One that was added before the registry had it is looked for again. A removed sprite's machine has stopped.
    if (!entry.sprite && registry) entry.sprite = registry->GetSprite(spriteId);
    if (BaseSprite* sprite = entry.sprite.Get()) {
      sprite->GetStateMachine()->Update(dt);
    } else {
      Logger::LogWarning(Logger::StrConcat("Sprite is null:", spriteId));
    }
  }
}

}  // namespace fern
