#pragma once

#include "base/delegate.h"
#include "core/bus/message.h"

namespace fern {

FERN_MESSAGE(MSG_PASS_REWARD_TO_CLOSE);
FERN_MESSAGE(MSG_PASS_CHECK_SUCCESS);
FERN_MESSAGE(MSG_PASS_BUY_VIP);
FERN_MESSAGE(MSG_PASS_PRE_TO_START);
FERN_MESSAGE(MSG_PASS_START_TO_REWARD);
// A pass task reached its target: its id, whether it was skipped, whether it came with a group.
FERN_MESSAGE(MSG_PASS_COMPLETE_TASK, int, bool, bool);
// The pass's get button elsewhere: opens its purchase while it runs, and then calls back.
FERN_MESSAGE(MSG_PASS_CLICK_GET_BUTTON, Action<>);

}  // namespace fern
