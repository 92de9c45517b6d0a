#pragma once

#include "core/bus/message.h"

namespace fern {

// From the world map: to an outpost, and whether it may open.
FERN_MESSAGE(MSG_GAME_HEROICINSTANCE_TO_OUTPOST, int, bool);
// Opens the order screen on this order, or on the one it chooses for -1.
FERN_MESSAGE(MSG_ORDER_OPEN_VIEW, int);
// A tree of the new homeland has started to be felled.
FERN_MESSAGE(MSG_HUD_START_FELL);

FERN_MESSAGE(MSG_SPINE_ORDER_CHANGE_SKIN, int, int);  // customer table id, skin

}  // namespace fern
