#include "sprites/life/sprite_state_machine_manager.h"

#include "core/game_server.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "sprites/life/sprite_state_machine.h"
#include "sprites/sprite_proxy.h"

namespace fern {

void SpriteStateMachineManager::AddSprite(int spriteId) {
  if (listed.insert(spriteId).second) spriteIDList.push_back(spriteId);
}

void SpriteStateMachineManager::RemoveSprite(int spriteId) {
  if (listed.contains(spriteId)) removes.insert(spriteId);
}

void SpriteStateMachineManager::Update() {
  const Ptr<SpriteProxy> registry = GameServer::GetInstance().spriteProxy;
  const float dt = GameUtils::GetDeltaTime();
  for (auto i = std::ssize(spriteIDList) - 1; i >= 0; --i) {
    const int spriteId = spriteIDList[i];
    if (!removes.empty() && removes.erase(spriteId)) {
      listed.erase(spriteId);
      spriteIDList.erase(spriteIDList.begin() + i);
    } else if (const Ptr<BaseSprite> sprite = registry->GetSprite(spriteId)) {
      sprite->GetStateMachine()->Update(dt);
    } else {
      Logger::LogWarning(Logger::StrConcat("Sprite is null:", spriteId));
    }
  }
}

}  // namespace fern
