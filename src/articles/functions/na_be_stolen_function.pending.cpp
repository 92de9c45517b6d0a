/*
 * Answers that no article may be chosen for stealing.
 */
#include "articles/functions/na_be_stolen_function.h"

namespace fern {

bool NABeStolenFunction::CanBeStolen() const { return false; }

}  // namespace fern
