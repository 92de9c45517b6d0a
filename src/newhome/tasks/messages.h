#pragma once

#include "core/bus/message.h"

namespace fern {

// The task column rebuilds: whether to grow first, over how long, and for how many new tasks.
FERN_MESSAGE(MSG_NEWHOMETASK_NOTIFY_REFRESHITAMGATEVIEW, bool, float, int);
// A task of a chain moved: its id, and the amount added (which may be 0 or below).
FERN_MESSAGE(MSG_NEWHOME_NOTIFY_REFRESH_TASKPROGRESS, int, int);

}  // namespace fern
