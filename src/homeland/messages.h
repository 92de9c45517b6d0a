#pragma once

#include <string>
#include "core/bus/message.h"

namespace fern {

enum class SignalType;

// Renovation stories.
// The story's name, the signal and its three parameters.
FERN_MESSAGE(MSG_RENOVATION_CAST_SIGNAL, std::string, SignalType, std::string, std::string, std::string);
FERN_MESSAGE(MSG_RENOVATION_RESUME_STORY);
FERN_MESSAGE(MSG_TASK_NOTIFY_SHOWNEWRENOVATIONTASKCARD, int);  // design task id

}  // namespace fern
