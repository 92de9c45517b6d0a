// The chest slots are not built yet: none is ever taken.
#include "progression/level_control.h"

namespace fern {

bool LevelControl::IsBoxFull() const { return false; }

}  // namespace fern
