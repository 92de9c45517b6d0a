/*
 * Ignores the ID it is given, so calling it stores nothing.
 */
#include "ai/characters/cs_drop_function.h"

namespace fern {

void CSDropFunction::SetDropSprite(int) {}

}  // namespace fern
