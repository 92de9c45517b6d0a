#include "progression/level_control.h"

namespace fern {

void LevelControl::LevelReset(int) {}

}  // namespace fern
