#pragma once

#include <set>

#include "activities/activity_config.h"
#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_ACTIVITY_GET_SCORE, int, int, Cell, Vec3);  // activity id, points, where on the map and the screen
FERN_MESSAGE(MSG_ACTIVITY_ADD_NEW_SCORE, int, int, int, Cell, Vec3);   // buff id, and the same
FERN_MESSAGE(MSG_ACTIVITY_ADD_RANK_SCORE, int, int, int, Cell, Vec3);  // the same, for a score ranking
FERN_MESSAGE(MSG_ACTIVITY_ADD_ORDER_SCORE, int, int, Cell, Vec3);      // the same, for the mining orders
// An activity entered its running or its reward phase.
FERN_MESSAGE(MSG_ACTIVITY_CHANGE_STATE, int, ActivityState);
// Points were added: activity id, how many, where on the screen; the second also says that they came new.
FERN_MESSAGE(MSG_ACTIVITY_REACH_POINT, int, int, Vec3);
FERN_MESSAGE(MSG_ACTIVITY_REACH_POINT_NEW, int, int, Vec3, bool);
// The current activity's tasks done so far.
FERN_MESSAGE(MSG_ACTIVITY_REACH_REWARD, int);
// Opens the order activity's start view for the order of the character of this table id.
FERN_MESSAGE(MSG_ACTIVITY_ORDER_VIEW, int);
// Something happened that may unlock mining orders: what, and its parameter.
FERN_MESSAGE(MSG_ACTIVITY_ORDER_UNLOCK, ActivityOrder::eUnlockType, int);
// The articles that the open mining orders want, once a second.
FERN_MESSAGE(MSG_ACTIVITY_ORDER_ARTICLE_FLAG, std::set<int>);
// An activity's data was deleted: its id and its level.
FERN_MESSAGE(MSG_ACTIVITY_DELETE_DATA, int, int);
// The casual activity's hidden rewards were shown and credited.
FERN_MESSAGE(MSG_ACTIVITY_POINT_REWARD_CLOSE, int);
// The activity's better track was bought: its shop id.
FERN_MESSAGE(MSG_ACTIVITY_VIP, int);

}  // namespace fern
