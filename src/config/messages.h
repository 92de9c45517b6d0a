#pragma once

#include <string>

#include "core/bus/message.h"

namespace fern {

// Configuration loading, for the loading screen.
FERN_MESSAGE(MSG_UI_LOADING_ASSETS_SUM, int, int, std::string);  // loading id, number of files, label
FERN_MESSAGE(MSG_UI_LOADING_LOAD_OVER_ONE_ASSET, int);           // loading id

FERN_MESSAGE(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE);

}  // namespace fern
