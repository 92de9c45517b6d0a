/*
 * Reads the table id from the save record, which must be set.
 */
#include "sprites/i_sprite.h"

#include "sprites/data/base_sprite_data.h"

namespace fern {

int ISprite::TableID() const { return baseSpriteData->ID; }

}  // namespace fern
