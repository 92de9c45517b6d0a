/*
 * Gives a fixed answer, that no tap can drop anything.
 */
#include "ai/drops/sprite_click_drop_function.h"

namespace fern {

bool SpriteClickDropFunction::EnableDrop() const { return false; }

}  // namespace fern
