#pragma once

#include "base/delegate.h"
#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_PASS_REWARD_TO_CLOSE);
FERN_MESSAGE(MSG_PASS_CHECK_SUCCESS);
FERN_MESSAGE(MSG_PASS_BUY_VIP);
// The pass's get button elsewhere: opens its purchase while it runs, and then calls back.
FERN_MESSAGE(MSG_PASS_CLICK_GET_BUTTON, Action<>);

}  // namespace fern
