#pragma once

#include "account/bridge/qx_login_types.h"
#include "core/bus/message.h"

namespace fern {

// Signing in.
FERN_MESSAGE(MSG_GAME_LOGIN_SUCCESS);
FERN_MESSAGE(MSG_GAME_Bind);                   // an account has been bound
FERN_MESSAGE(MSG_GAME_LOGIN);                  // the login state has been left
FERN_MESSAGE(MSG_LOGIN_SHOWBTNCONTENT, bool);  // true for the buttons, false for the progress area

// Deleting the account: a binding that stood in the way has gone.
FERN_MESSAGE(MSG_GAME_REVOKE_PLATFORM_SUCCESS, QXLoginPlatform);

// Settings: the size of a group of like creatures that may merge.
FERN_MESSAGE(MSG_UI_POPULATION_NEED_COUNT_CHANGED, int);

// The survey's reward has been collected.
FERN_MESSAGE(MSG_UI_NOTIFY_HAS_ANSWERED_QUESTIONNAIRE);

// The head icon.
FERN_MESSAGE(MSG_HEADICON_REPLACE, int);     // the icon chosen, shown before it is saved
FERN_MESSAGE(MSG_HEADICON_NEW_UNLOCK, int);  // an icon unlocked for the first time
FERN_MESSAGE(MSG_HEADICON_REFRESH_FRAME);    // show the current icon and frame again
FERN_MESSAGE(MSG_HEADICON_HIDE_REDPOINT);    // the choice screen has closed

}  // namespace fern
