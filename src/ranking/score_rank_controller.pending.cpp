/*
 * Empty bodies for Update and Release, which leave all state unchanged.
 */
#include "ranking/score_rank_controller.h"

namespace fern {

void ScoreRankController::Update() {}
void ScoreRankController::Release() {}

}  // namespace fern
