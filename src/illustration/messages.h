#pragma once

#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_ILLUSTRACTION_CAN_UNLOCK_COUNT_CHANGED);
FERN_MESSAGE(MSG_ILLUSTRACTION_OWNED, int, int, int, Vec3);  // level id, table id, chain id, where it appeared
FERN_MESSAGE(MSG_CHAIN_ACHIEVE, int);                        // chain id
FERN_MESSAGE(MSG_ILLUSTRACTION_OPEN_WITH_SPRITE, int);       // sprite id

FERN_MESSAGE(MSG_ILLUSTRACTION_GET_REWARD, int);  // the table id whose reward is taken

FERN_MESSAGE(MSG_ILLUSTRACTION_FLY_ANIMATION, int, Vec3);  // table id, where it flies from

}  // namespace fern
