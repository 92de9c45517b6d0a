#pragma once

#include "base/delegate.h"
#include "core/bus/message.h"

namespace fern {

// Shows the offer pack of a system shop: its id, then whether the player bought it, and whether the view closed.
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_NOTIFY_SHOW_TRIGGERPACK_VIEW, int, Action<bool>, Action<bool>);

}  // namespace fern
