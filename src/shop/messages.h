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

}  // namespace fern
