#pragma once

#include <string>

#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_OUTPOST_ON_PLAN_COMPLTED, int);  // the plan id
FERN_MESSAGE(MSG_DAILYTASK_NOTIFY_OUTPOSTTASK_REFRESHOUTPOSTTASKITEMCONTROL, int, std::string, int, int);

}  // namespace fern
