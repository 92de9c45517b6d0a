// The level complete screen is not built yet: a win opens nothing, though its stars and records are kept.
#include "progression/level_conditions_manager.h"

namespace fern {

void LevelConditionsManager::ShowComplete() const {}

}  // namespace fern
