/*
 * Builds the three home levels from one shared table, and gives callers that may run without a
 * player a way to ask for one of them.
 */
#include "core/score/score_system_control.h"

#include "core/game_server.h"
#include "persistence/player.h"

namespace fern {

// The table is declared before the systems, so it is already filled when they pick their rows from
// it.
ScoreSystemControl::ScoreSystemControl()
    : scoreSystem_Normal(Make<ScoreSystem_Normal>(scoreSystem_TableData)),
      scoreSystem_HeroicInstance(Make<ScoreSystem_HeroicInstance>(scoreSystem_TableData)),
      scoreSystem_PetsEden(Make<ScoreSystem_PetsEden>(scoreSystem_TableData)) {}

void ScoreSystemControl::Release() {
  scoreSystem_HeroicInstance->Release();
  scoreSystem_PetsEden->Release();
}

int HeroicInstanceLevelOr(int withoutPlayer) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // A player whose scoreSystem is still empty also gets the fallback.
  return player && player->scoreSystem ? player->scoreSystem->HeroicInstanceLevel() : withoutPlayer;
}

}  // namespace fern
