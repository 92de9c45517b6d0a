#include "core/game_server.h"
#include "persistence/player.h"
#include "progression/epitaph_proxy.h"
#include "progression/level_control.h"

namespace fern {

// For the level's analytics: whether a chest won now would find no slot.
bool LevelControl::IsBoxFull() const {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->epitaph && player->epitaph->JudgeEpitaphHaveEmpty();
}

}  // namespace fern
