/*
 * Answers CanDoCollect with false, whatever the creature's kind or stamina.
 */
#include "ai/characters/cs_collect_function.h"

namespace fern {

bool CSCollectFunction::CanDoCollect() const { return false; }

}  // namespace fern
