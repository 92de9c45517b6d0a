#pragma once

#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_ACTIVITY_GET_SCORE, int, int, Cell, Vec3);  // activity id, points, where on the map and the screen

}  // namespace fern
