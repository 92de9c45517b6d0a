#pragma once

#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

// A creature took a step of its own: its id, world point and cell.
FERN_MESSAGE(MSG_SPRITE_MOVE_BY_AI, int, Vec3, Cell);
// A creature came back to the map carrying this article: put it down beside it.
FERN_MESSAGE(MSG_COLLECT_DATA, int, int);  // creature, the article's table id
// A creature has gone to bed in this home.
FERN_MESSAGE(MSG_CS_SLEEP_READY, int, int);  // creature, home

}  // namespace fern
