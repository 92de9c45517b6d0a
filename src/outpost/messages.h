#pragma once

#include <string>

#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_OUTPOST_ON_PLAN_COMPLTED, int);  // the plan id
// An outpost task moved: its place in the plan's list, its id, state and progress.
FERN_MESSAGE(MSG_DAILYTASK_NOTIFY_OUTPOSTTASK_REFRESHOUTPOSTTASKITEMCONTROL, int, std::string, int, int);

// Into an outpost: from the homeland, or from another outpost; with the outpost and whether its level selection opens.
FERN_MESSAGE(MSG_GAME_HOMELANDTOOUTPOST, int, bool);
FERN_MESSAGE(MSG_GAME_OUTPOSTTOOUTPOST, int, bool);

}  // namespace fern
