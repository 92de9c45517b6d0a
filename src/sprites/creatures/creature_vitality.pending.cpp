/*
 * Gives CacheConfig an empty body: calling it loads no bands.
 */
#include "sprites/creatures/creature_vitality.h"

namespace fern {

void CreatureVitality::CacheConfig() {}

}  // namespace fern
