#pragma once

#include "pack/table_cells.h"

namespace fern::pack {

// Refuses a level that could never be won, so that a player would merge on it for good: one whose goal names no
// article, and one whose goal its own board cannot reach however its articles are merged (the sources' drops aside).
// Refuses too a level task that is not in the task table, whose slot would stand empty.
void CheckLevelGoals(PackContext& context, const Tables& tables);

}  // namespace fern::pack
