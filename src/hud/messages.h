#pragma once

#include <cstdint>
#include <string>
#include "core/bus/message.h"

namespace fern {

struct ProgressArgs;

// The id and function of the sprite worked on, those of the worker, the progress, and what a tap on the HUD calls.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_REFRESH, int, int64_t, int, int64_t, ProgressArgs, Action<std::string>);

}  // namespace fern
