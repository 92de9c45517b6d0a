/*
 * Gives 0 as the key's table id, whatever the article's row.
 */
#include "articles/functions/na_rescue_function.h"

namespace fern {

int NARescueFunction::RescueUnlockId() const { return 0; }

}  // namespace fern
