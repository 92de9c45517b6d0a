#include "progression/level_control.h"

namespace fern {

void LevelControl::LevelReset(int) {}

int LevelControl::GetLevelStar(int) const { return 0; }

int LevelControl::TotalStars() const { return 0; }

bool LevelControl::IsBoxFull() const { return false; }

// No level is a guide level.
bool LevelControl::IsActiveSelf(int) const { return true; }

}  // namespace fern
