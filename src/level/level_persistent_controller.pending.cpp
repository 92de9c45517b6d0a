#include "level/level_persistent_controller.h"

namespace fern {

bool LevelPersistentController::IsUnlocked(int) const { return false; }

BaseData* LevelPersistentController::bData() const { return nullptr; }

}  // namespace fern
