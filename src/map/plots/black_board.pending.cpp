/*
 * Stores no plots and reports each plot as locked.
 */
#include "map/plots/black_board.h"

namespace fern {

void BlackBoard::SetUnockedGroupIds(int) {}

bool BlackBoard::LevelGroupIdIsUnlicked(int, int) const { return false; }

}  // namespace fern
