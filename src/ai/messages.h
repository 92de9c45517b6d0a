#pragma once

#include "core/bus/message.h"

namespace fern {

// The article under a dragged creature, and the function that the creature could start on it; -1 for none.
FERN_MESSAGE(MSG_DRAG_BEHIND_FUNCTION, int, int64_t);

}  // namespace fern
