#pragma once

#include <cstdint>
#include <string>

#include "core/bus/message.h"
#include "core/features/system_event.h"

namespace fern {

// The application.
FERN_MESSAGE(MSG_SYSTEM_LEAVE, bool);           // true when the focus was lost
FERN_MESSAGE(MSG_SYSTEM_PAUSE, bool, int64_t);  // paused; on resuming, the milliseconds spent away
FERN_MESSAGE(MSG_SYSTEM_QUIT);
FERN_MESSAGE(MSG_NOTIFICATION_REG);
FERN_MESSAGE(MSG_GAME_JUMP_TO_APPSTORE);

// The flow between game states.
FERN_MESSAGE(MSG_GAME_TOLOGOUT);
FERN_MESSAGE(MSG_GAME_LOGOUT, bool);                   // success
FERN_MESSAGE(MSG_GAME_NOTIFY_CURRENTSTATE, int, int);  // game state, level id or -1
FERN_MESSAGE(MSG_UI_OPEN_CUT_SCENE_VIEW);
FERN_MESSAGE(MSG_UI_CLOSE_CUT_SCENE_VIEW);

// Game pause.
FERN_MESSAGE(MSG_GAME_PAUSE, bool);
FERN_MESSAGE(MSG_GAME_TRIGGER_PAUSE, bool, std::string);     // asks or withdraws, the source's name
FERN_MESSAGE(MSG_GAME_TRIGGER_UI_PAUSE, bool, std::string);  // asks or withdraws, the view's name
FERN_MESSAGE(MSG_SYSTEM_PAUSE_HISTORY);

// Feature opening.
FERN_MESSAGE(MSG_SYSTEM_OPEN, int, int64_t);  // system id, Unix seconds of its opening
FERN_MESSAGE(MSG_SYSTEM_EVENT, SystemConditionType, SMValue);
FERN_MESSAGE(MSG_SYSTEM_CLOSE, int);  // system id

// Home levels.
FERN_MESSAGE(MSG_HEROIC_INSTANCE_LEVEL_CHANGED, int, int);         // before, now
FERN_MESSAGE(MSG_HEROIC_INSTANCE_ORDERFORM_CD, int);               // the order cool-down
FERN_MESSAGE(MSG_HEROIC_INSTANCE_PHYSICAL_UPPER_LIMIT, int, int);  // energy cap, activity energy cap
FERN_MESSAGE(MSG_PETSEDEN_LEVEL_CHANGED, int, int);                // before, now

}  // namespace fern
