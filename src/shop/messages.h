#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "core/bus/message.h"
#include "shop/shop_bubble_data.h"

namespace fern {

class ShopInBubbleData;
class UIShopModel_new;
enum class ShopTabType;

// The shop window.
FERN_MESSAGE(MSG_UI_SHOP_OPEN, Ptr<UIShopModel_new>);
FERN_MESSAGE(MSG_UI_SHOP_SWITCH_2_TARGET_TAB, ShopTabType);
// After a purchase result has been handled: the shop id (for a plot, its group) and whether its buttons take taps.
FERN_MESSAGE(MSG_UI_NOTIFY_BUY_BTN, int, bool);

// Cash purchases: a product id to hand to the store; its result code; restored purchases wait; a product was granted.
FERN_MESSAGE(MSG_PAY_EVENT, std::string);
FERN_MESSAGE(MSG_PAY_RECEIVE_EVENT, std::string, int);
FERN_MESSAGE(MSG_PAY_CHECK_RECEIVE_EVENT_NEW);
FERN_MESSAGE(MSG_PAY_FINISH_PRODUCT, std::string);

// The shop's goods: a card to draw again (goods id, group id), a count or price that changed (goods id), the end of a
// purchase (goods id, success).
FERN_MESSAGE(MSG_UI_SHOP_CARD_REFRESH, int, int);
FERN_MESSAGE(MSG_UI_SHOP_REMAININGCOUNT_CHANGED, int);
FERN_MESSAGE(MSG_UI_SHOP_PRICE_CHANGED, int);
FERN_MESSAGE(MSG_UI_SHOP_BUYGOODS_RESULT, int, bool);
FERN_MESSAGE(MSG_UI_SHOP_KARADATA_CHANGED, std::vector<int>, std::vector<int>);
FERN_MESSAGE(MSG_UI_SHOP_MONTHLYCARD_REFRESH);
// The shop's monthly card was bought or ran out: its goods id.
FERN_MESSAGE(MSG_UI_SHOP_MONTHLYCARDSTATUS_CHANGED, int);
// A new monthly card: its purchase was granted, or it changed (the card id).
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_NEWMONTHCARD_BUYSUCCESS, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_NEWMONTHCARD_REFRESH, int);
// The daily box of a goods shows its box of that index: goods id, index.
FERN_MESSAGE(MSG_UI_SHOP_NOTIFY_DAILYBOX_REFRESH, int, int);
// A bought sprite or gift flies into a shop bubble while the shop is open: goods id, sprite or drop id, bubble type,
// and what the page showing sends it calls once it has.
FERN_MESSAGE(MSG_UI_SHOP_NOTIFY_FLY_BUBBLE, int, int, UIShopBubbleType, Action<>);
// Asks the goods' card where its gift icon stands: goods id, the answer.
FERN_MESSAGE(MSG_UI_SHOP_GET_SPECIAL_GIFT_POS, int, Action<Vec3>);
// A refresh group's countdown ticked: the group, the ticks still to come.
FERN_MESSAGE(MSG_UI_SHOP_NOTIFY_PAGE_REFRESH_SCHEDULE, int, int);
// A page was refreshed, or is due: its tab id.
FERN_MESSAGE(MSG_UI_SHOP_NOTIFY_PAGE_REFRESH, int);
FERN_MESSAGE(MSG_UI_SHOP_TAB_REDPOINT);
// The stamina shop's window draws itself again.
FERN_MESSAGE(MSG_WORKERPHYSICALSHOP_REFRESHVIEW);

// Goods handed out while a map is open fly into a shop bubble: type, id, item type, count, level, bubble and item
// positions; or the whole record; and the giving screen has closed.
FERN_MESSAGE(MSG_SHOP_BUBBLE, UIShopBubbleType, int, int64_t, int, int, Vec3, Vec3);
FERN_MESSAGE(MSG_SHOP_BUBBLE_WITH_DATA, ShopBubbleData);
FERN_MESSAGE(MSG_SHOP_BUBBLE_END);
// The bubble window opened or hid; a shop bubble reached the middle (its instance id, its bubble kind, and whether it
// comes down where the map alone says it is in reach, as the goods of an earlier run do).
FERN_MESSAGE(MSG_SHOP_VIEW_SHOW, bool);
FERN_MESSAGE(MSG_SHOP_BUBBLE_CREATE, int, int, bool);

// The treasure shop: a chest, what it holds (a drop id), the kind (ShopTreasureController::Shop, a chest being bought,
// or ShopResult, its purchase verified), its cell and the store product.
FERN_MESSAGE(MSG_SHOP_TREASURE, int, int, int, Cell, std::string);

// The open map's saved shop bubbles, answered at once.
FERN_MESSAGE(MSG_SHOP_BUBBLE_DATA, Action<Ptr<ShopInBubbleData>>);

// A merge, for the trigger packs: the table id merged.
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_TRIGGERPAC_MERGEARTICLE, int);
// A sprite has come or gone on the open map (the living state names its sprite id, the dying its table id).
FERN_MESSAGE(MSG_UI_SHOP_BUYGOODS_DROP_DONE, int);

// The worker-stamina turntable's cooling has moved on: screens showing its marks look again.
FERN_MESSAGE(MSG_WORKERPHYSICALSHOP_REFRESH_DIALTIME);

}  // namespace fern
