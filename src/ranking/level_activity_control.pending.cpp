/*
 * Answers that no race is running and opens no window.
 */
#include "ranking/level_activity_control.h"

namespace fern {

bool LevelActivityControl::ActivityIsStart() const { return false; }

void LevelActivityControl::SetActivityViewOpen() {}

}  // namespace fern
