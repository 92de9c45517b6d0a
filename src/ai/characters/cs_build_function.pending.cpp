/*
 * Answers CanDoBuild with false, whatever the creature's kind or stamina.
 */
#include "ai/characters/cs_build_function.h"

namespace fern {

bool CSBuildFunction::CanDoBuild() const { return false; }

}  // namespace fern
