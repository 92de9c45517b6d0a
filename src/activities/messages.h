#pragma once

#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_ACTIVITY_GET_SCORE, int, int, Cell, Vec3);  // activity id, points, where on the map and the screen
FERN_MESSAGE(MSG_ACTIVITY_ADD_NEW_SCORE, int, int, int, Cell, Vec3);  // buff id, and the same
FERN_MESSAGE(MSG_ACTIVITY_ADD_ORDER_SCORE, int, int, Cell, Vec3);     // the same, for the mining orders
// Opens the order activity's start view for the order of the character of this table id.
FERN_MESSAGE(MSG_ACTIVITY_ORDER_VIEW, int);
// An activity's data was deleted: its id and its level.
FERN_MESSAGE(MSG_ACTIVITY_DELETE_DATA, int, int);
// The activity's better track was bought: its shop id.
FERN_MESSAGE(MSG_ACTIVITY_VIP, int);

}  // namespace fern
