#pragma once

#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_WORKER_CHANGED);
FERN_MESSAGE(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH, int);  // shortages so far
// The offers had nothing for a player who lacks worker energy.
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_NOTIFY_PHYSICAL_NOT_ENOUGH);

}  // namespace fern
