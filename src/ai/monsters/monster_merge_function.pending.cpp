/*
 * Turns down each monster as a merge partner, whatever its state.
 */
#include "ai/monsters/monster_merge_function.h"

namespace fern {

bool MonsterMergeFunction::CanBeToMerge() const { return false; }

}  // namespace fern
