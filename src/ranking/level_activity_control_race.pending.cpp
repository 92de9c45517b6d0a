// The race window is not built yet: nothing reopens it after a race level.
#include "ranking/level_activity_control.h"

namespace fern {

void LevelActivityControl::SetActivityViewOpen() {}

}  // namespace fern
