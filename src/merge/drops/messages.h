#pragma once

#include "core/bus/message.h"

namespace fern {

struct DropEntityData;

FERN_MESSAGE(MSG_DROP_ITEM_EVENT, DropEntityData);

}  // namespace fern
