#pragma once

#include "base/geometry.h"
#include "core/bus/message.h"
#include "map/cell_state.h"

namespace fern {

FERN_MESSAGE(MSG_CELL_STATE_NOTIFICTION, Cell, CellState, CellState);  // cell, new state, previous state
FERN_MESSAGE(MSG_CELL_CURE_CHANGE, Cell, int);                         // cell, pollution left
FERN_MESSAGE(MSG_MAP_ARTICLE_CHANGE);

}  // namespace fern
