#pragma once

#include "core/bus/message.h"

namespace fern {

struct DropEntityData;

FERN_MESSAGE(MSG_BUBBLE_CREATE, bool);         // true for a bubble made, false for one gone
FERN_MESSAGE(MSG_BUBBLE_CREATE_FROM_ARCHIVE);  // there is room for a bubble that waits in the map's save
FERN_MESSAGE(MSG_BUBBLE_CLICKED, int);         // sprite id; it is about to pop

// Super bubbles.
FERN_MESSAGE(MSG_DROP_BUBBLE_SUPER, DropEntityData);    // one arrives from outside the map
FERN_MESSAGE(MSG_SPRITE_SUPPER_BUBBLE_ADD, int, bool);  // sprite id, and whether it was made during this visit

}  // namespace fern
