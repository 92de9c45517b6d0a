#pragma once

#include "base/delegate.h"
#include "core/bus/message.h"
#include "packs/activity_shop_rows.h"

namespace fern {

// A pack of the system shop was bought: its id. The energy pack's window counts up the energy.
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_BUY_SUCCESS, int);
FERN_MESSAGE(MSG_ENERGY_PACKVIEW_ADD_ANIMATION, int);
// The activity shops answer with the row that a cash purchase bought: goods id and activity id; bag id; activity id and
// pack id. Nothing is answered while no such shop is open.
FERN_MESSAGE(MSG_ACTIVITYSHOP_DISCOUNTSHOP_GETDATA, int, int, Action<const ActivityDiscountShopGoodsData*>);
FERN_MESSAGE(MSG_ACTIVITYSHOP_MYSTERYJAR_GETDATA, int, Action<const MysteryJarBagData*>);
FERN_MESSAGE(MSG_ACTIVITYSHOP_SPUERPOINTSPACK_GETDATA, int, int, Action<const SuperPointsPackData*>);
FERN_MESSAGE(MSG_ACTIVITYSHOP_SPUERPOINTSPACK_REFRESHCARD, int);

// Shows the offer pack of a system shop: its id, then whether the player bought it, and whether the view closed.
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_NOTIFY_SHOW_TRIGGERPACK_VIEW, int, Action<bool>, Action<bool>);

}  // namespace fern
