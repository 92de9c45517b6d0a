/*
 * Answers that no site can be built, whatever the argument.
 */
#include "articles/functions/na_build_function.h"

namespace fern {

bool NABuildFunction::CanBeBuilt(bool) const { return false; }

}  // namespace fern
