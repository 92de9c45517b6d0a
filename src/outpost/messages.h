#pragma once

#include <string>

#include "core/bus/message.h"

namespace fern {

enum class SignalType;

FERN_MESSAGE(MSG_OUTPOST_ON_PLAN_COMPLTED, int);  // the plan id
// An outpost task moved: its place in the plan's list, its id, state and progress.
FERN_MESSAGE(MSG_DAILYTASK_NOTIFY_OUTPOSTTASK_REFRESHOUTPOSTTASKITEMCONTROL, int, std::string, int, int);

// Into an outpost: from the homeland, or from another outpost; with the outpost and whether its level selection opens.
FERN_MESSAGE(MSG_GAME_HOMELANDTOOUTPOST, int, bool);
FERN_MESSAGE(MSG_GAME_OUTPOSTTOOUTPOST, int, bool);

// The outposts' cutscenes.
FERN_MESSAGE(MSG_OUTPOST_CAST_SIGNAL, SignalType, std::string, std::string, std::string);  // type and its parameters
FERN_MESSAGE(MSG_OUTPOST_RESUME_TIMELINE);
FERN_MESSAGE(MSG_OUTPOST_START_PLAY);
FERN_MESSAGE(MSG_OUTPOST_STEP_PLAY_FINISH, int);   // the step played up to
FERN_MESSAGE(MSG_OUTPOST_TIMELINE_COMPLTED, int);  // the outpost
// Whether the cutscene's way home may act: only once the outpost's screen has opened.
FERN_MESSAGE(MSG_OUTPOST_INTERACT, bool);

}  // namespace fern
