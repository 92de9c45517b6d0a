/*
 * Lists no fields, so a derived record contributes just its own.
 */
#include "sprites/data/base_sprite_data.h"

namespace fern {

void BaseSpriteData::ListFields(FieldList&) {}

}  // namespace fern
