/*
 * Accepts a rule type and leaves the rules' flags unchanged.
 */
#include "articles/functions/na_substitute_function.h"

namespace fern {

void NASubstituteFunction::SetFlag(SubstituteType) {}

}  // namespace fern
