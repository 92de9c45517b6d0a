/*
 * Gives Release an empty body, so calling it changes nothing.
 */
#include "progression/level_conditions_manager.h"

namespace fern {

void LevelConditionsManager::Release() {}

}  // namespace fern
