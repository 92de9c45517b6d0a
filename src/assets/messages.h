#pragma once

#include <string>

#include "core/bus/message.h"

namespace fern {

namespace platform {
class Font;
}

// For the loading screen.
FERN_MESSAGE(MSG_UI_LOADING_PROGRESS_VALUE, float);      // from 0 to 1
FERN_MESSAGE(MSG_UI_NOTIFY_VESION_NUMBER, std::string);  // the version text
// A text, and who is to get it back with the English font.
FERN_MESSAGE(MSG_FontAsset_GetENFontAsset, std::string, Action<std::string, Ptr<platform::Font>>);

}  // namespace fern
