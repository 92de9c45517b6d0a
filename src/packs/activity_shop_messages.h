#pragma once

#include "base/delegate.h"
#include "core/bus/message.h"

namespace fern {

// The mystery jar: a bag's free claim counts down (bag id, seconds left; 0 ready); whether some claim is ready; a jar
// activity held on the homeland starts or stops being timed (activity id, start).
FERN_MESSAGE(MSG_ACTIVITYSHOP_MYSTERYJAR_FREECD, int, int);
FERN_MESSAGE(MSG_ACTIVITYSHOP_MYSTERYJAR_SHOWRP, bool);
FERN_MESSAGE(MSG_ACTIVITYSHOP_MYSTERYJAR_STARTTIMER, int, bool);
// The discount shop: the day's purchases changed; seconds left before they are reset.
FERN_MESSAGE(MSG_ACTIVITYSHOP_DISCOUNTGOODS_BUYTIMES_CHANGED);
FERN_MESSAGE(MSG_ACTIVITYSHOP_DISCOUNTSHOP_RESET_TIMER, int);
// The discount shop's button: asks whether it shows (the answer comes to the callback); shows or hides it.
FERN_MESSAGE(MSG_ACTIVITYSHOP_DISCOUNTSHOP_ASKBTNSHOWORNOT, Action<bool>);
FERN_MESSAGE(MSG_ACTIVITYSHOP_DISCOUNTSHOP_SHOWBTN, bool);
// The super points packs' button shows or hides.
FERN_MESSAGE(MSG_ACTIVITYSHOP_SUPERPOINTS_SHOWICON, bool);
// The activity stamina shop: its pack was bought (activity id); its pack is known, or changed.
FERN_MESSAGE(MSG_ACTIVITYSHOP_ACITVITY_PHYSICAL_SHOP_BUY_ONCE, int);
FERN_MESSAGE(MSG_ACTIVITYSHOP_ACITVITY_PHYSICAL_SHOP_REFRESH);

}  // namespace fern
