#pragma once

#include "pack/table_cells.h"

namespace fern::pack {

// Refuses a drop row that no roll could ever give, so that what it was written to give is silently never given: one
// that stands after a row of Priority -1 in a repository that does not exclude repeats. Each pick of such a
// repository takes that row as soon as it reaches it, so a box that is to give its gold and something besides would
// give its gold at every pick and nothing else.
void CheckDropRows(PackContext& context, const Tables& tables);

}  // namespace fern::pack
