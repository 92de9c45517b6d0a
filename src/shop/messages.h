#pragma once

#include "core/bus/message.h"

namespace fern {

class ShopInBubbleData;
class UIShopModel_new;
enum class ShopTabType;

// The shop window.
FERN_MESSAGE(MSG_UI_SHOP_OPEN, Ptr<UIShopModel_new>);
FERN_MESSAGE(MSG_UI_SHOP_SWITCH_2_TARGET_TAB, ShopTabType);
// After a purchase result has been handled: the shop id (for a plot, its group) and whether its buttons take taps.
FERN_MESSAGE(MSG_UI_NOTIFY_BUY_BTN, int, bool);

// The open map's saved shop bubbles, answered at once.
FERN_MESSAGE(MSG_SHOP_BUBBLE_DATA, Action<Ptr<ShopInBubbleData>>);

// A merge, for the trigger packs: the table id merged.
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_TRIGGERPAC_MERGEARTICLE, int);
// A sprite has come or gone on the open map (the living state names its sprite id, the dying its table id).
FERN_MESSAGE(MSG_UI_SHOP_BUYGOODS_DROP_DONE, int);

// The worker-stamina turntable's cooling has moved on: screens showing its marks look again.
FERN_MESSAGE(MSG_WORKERPHYSICALSHOP_REFRESH_DIALTIME);

}  // namespace fern
