/*
 * Answers false for every cell, without looking at the owner.
 */
#include "articles/functions/na_un_lock_cell_function.h"

namespace fern {

bool NAUnLockCellFunction::NeedFollowCure(Cell) const { return false; }

}  // namespace fern
