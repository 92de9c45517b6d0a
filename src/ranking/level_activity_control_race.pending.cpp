// The race activity is not built yet: no race ever starts, so nothing is posted, announced or reopened.
#include "ranking/level_activity_control.h"

namespace fern {

bool LevelActivityControl::ActivityIsStart() const { return false; }

void LevelActivityControl::SetActivityViewOpen() {}

void LevelActivityControl::SendStarAndTimeNum() {}

void LevelActivityControl::SendUnlockBI(int) {}

}  // namespace fern
