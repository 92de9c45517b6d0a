#pragma once

#include "core/bus/message.h"

namespace fern {

// From the world map: to an outpost, and whether it may open.
FERN_MESSAGE(MSG_GAME_HEROICINSTANCE_TO_OUTPOST, int, bool);

}  // namespace fern
