#pragma once

#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_BUBBLE_CREATE, bool);         // true for a bubble made, false for one gone
FERN_MESSAGE(MSG_BUBBLE_CREATE_FROM_ARCHIVE);  // there is room for a bubble that waits in the map's save
FERN_MESSAGE(MSG_BUBBLE_CLICKED, int);         // sprite id; it is about to pop

}  // namespace fern
