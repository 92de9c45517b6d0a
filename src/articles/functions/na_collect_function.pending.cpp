/*
 * Answers no to every CanBeCollected call, whatever the article's state.
 */
#include "articles/functions/na_collect_function.h"

namespace fern {

bool NACollectFunction::CanBeCollected(bool) const { return false; }

}  // namespace fern
