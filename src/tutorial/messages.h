#pragma once

#include <string>

#include "core/bus/message.h"
#include "tutorial/trigger.h"

namespace fern {

FERN_MESSAGE(MSG_TUTORIAL_EVENT, int, bool);                        // a tutorial's id, and whether its arrow shows
FERN_MESSAGE(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind, int, int);  // the kind and its two parameters
FERN_MESSAGE(MSG_TUTORIAL_WAIT_CLICK, int);                         // the sprite that was tapped
// Every end of a tutorial: success, its id, and its row's kind and two numbers.
FERN_MESSAGE(MSG_TUTORIAL_END, bool, std::string, TutorialTriggerKind, int, int);

FERN_MESSAGE(MSG_TUTORIAL_EVENT_COMPLETE, int);  // the tutorial whose step the player has done

// The veil over the map: the sprite left above it, and whether the veil is on.
FERN_MESSAGE(MSG_TUTORIAL_OPER_SCENE_HIGHLIGHT, int);
FERN_MESSAGE(MSG_TUTORIAL_OPER_SCENE_FLAG, bool);

FERN_MESSAGE(MSG_TUTORIAL_HAND_STATE, bool);  // false while a finger is on the map
FERN_MESSAGE(MSG_TUTORIAL_WAIT_MERGE);        // the player has merged

}  // namespace fern
