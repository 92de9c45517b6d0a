/*
 * Gives empty bodies to the level checks; every reward query answers that none was given.
 */
#include "persistence/player/player_score_proxy.h"

namespace fern {

void PlayerScoreProxy::CheckSendLevelUpAwardToWhichLevel(int) {}

bool PlayerScoreProxy::QuerySendRewardOrNot(int, int) const { return false; }

void PlayerScoreProxy::FirstCreateData() {}

}  // namespace fern
