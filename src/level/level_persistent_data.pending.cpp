/*
 * Gives both records an empty field list and default construction from the header's initializers.
 */
#include "level/level_persistent_data.h"

namespace fern {

void LevelPersistentData::ListFields(FieldList&) {}

LevelPersistentData::LevelPersistentData() = default;

void IncidentData::ListFields(FieldList&) {}

}  // namespace fern
