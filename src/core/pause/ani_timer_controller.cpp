/*
 * Counts timers down by frame time and calls back those that run out.
 */
#include "core/pause/ani_timer_controller.h"

#include "base/lists.h"

namespace fern {

void AniTimerController::AddTimer(float seconds, const Action<>& callback) { timers.push_back({seconds, callback}); }

void AniTimerController::Update(float deltaTime) {
  const int clearedBefore = timesCleared;
  // Going backwards keeps the lower indexes valid after an erase and leaves timers added by a
  // callback for the next Update. A Clear inside a callback ends the loop.
  for (int i = Count(timers) - 1; i >= 0 && timesCleared == clearedBefore; --i) {
    timers[i].Time -= deltaTime;
    if (timers[i].Time > 0) continue;
    const Action<> callback = timers[i].CB;
    timers.erase(timers.begin() + i);
    callback();
  }
}

void AniTimerController::Clear() {
  timers.clear();
  ++timesCleared;
}

}  // namespace fern
