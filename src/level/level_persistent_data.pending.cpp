#include "level/level_persistent_data.h"

namespace fern {

void LevelPersistentData::ListFields(FieldList&) {}

}  // namespace fern
