/*
 * Starts routines with this singleton as their owner, so that a single call can stop them all when
 * the user changes.
 */
#include "core/util/game_coroutine_util.h"

#include <utility>

#include "core/logger.h"

namespace fern {

Ref<RunningRoutine> GameCoroutineUtil::StartCoroutine(Routine routine) {
  return StartRoutine(this, std::move(routine));
}

void GameCoroutineUtil::ChangeUser() {
  Logger::LogWarning("GameCoroutineUtil ChangeUser");
  StopRoutines(this);
}

}  // namespace fern
