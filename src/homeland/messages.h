#pragma once

#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

enum class SignalType;

// Renovation stories.
// The story's name, the signal and its three parameters.
FERN_MESSAGE(MSG_RENOVATION_CAST_SIGNAL, std::string, SignalType, std::string, std::string, std::string);
FERN_MESSAGE(MSG_RENOVATION_RESUME_STORY);
FERN_MESSAGE(MSG_TASK_NOTIFY_SHOWNEWRENOVATIONTASKCARD, int);  // design task id

// The route graph of the decoration scene. From a position between two path points (one hand, the other hand) to a
// destination point: the points to walk, the next first.
FERN_MESSAGE(MSG_RENOVATION_PATH_FIND, Vec3, int, int, int, Action<std::vector<int>>);
// The world position of a path point.
FERN_MESSAGE(MSG_RENOVATION_PATH_POSITION, int, Action<Vec3>);

}  // namespace fern
