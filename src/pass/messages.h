#pragma once

#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_PASS_REWARD_TO_CLOSE);
FERN_MESSAGE(MSG_PASS_CHECK_SUCCESS);
FERN_MESSAGE(MSG_PASS_BUY_VIP);

}  // namespace fern
