#pragma once

#include <string>

#include "base/delegate.h"
#include "core/bus/message.h"
#include "packs/activity_shop_rows.h"
#include "packs/ui_system_shop_trigger_data.h"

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

// Trigger packs: one began showing on the map; its countdown (seconds left); it left the map or was bought; a trigger
// made an offer (trigger id, the kind that fired); the window of a pack is asked for; a pack that a balloon carries
// was bought.
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TRIGGERPACK, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TIMER, int, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_TRIGGERPACK_REFRESH, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TRIGGER_ONE_PACK, int, UISystemShopTriggerTableData::TriggerType);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_TRIGGERPACK_POPUPVIEW, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_NOTIFY_BUY_TRIGGERPACK_RELATED_BALLOON, int);
// What the worker-stamina shop tells the triggers: whether its dial can be entered; today's purchases with gold;
// whether anything was bought while its window was open.
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_TRIGGERPACK_PhysicalTurntableState, bool);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_TRIGGERPACK_BuyPhysicalTimesWithHeroicGold, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_TRIGGERPACK_NotPurchase_FormOpeningToClosingOfThePhysicalStore, bool);
// The permanent three packs: the packs on offer changed; the seconds left in the 24-hour period; stamina ran short and
// they open as if their button was tapped.
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_PERMANENT3PACKS_REFRESHUI);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_PERMANENT3PACKS_TIMER, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_PERMANENT3PACKS_OPENVIEW);
// The piggy bank: its state to show anew; its countdown (pack id, seconds left); it was bought.
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_PIGGYBANKPACK_SETDATASHOW);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_PIGGYBANKPACK_TIMER, int, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_PIGGYBANKPACK_BUYSUCCESS);
// The three-days value pack: its state changed; its countdown before purchase (pack id, seconds left).
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_THREE_DAYS_VALUE_REFRESH_VIEW);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_THREEDAYSVALUEPACK_TIMER, int, int);
// Buy three, get one free: a pack of it was bought or collected; its countdown, as a text.
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_THREE_ONE_REFERSH_VIEW, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_THREE_ONE_TIMER, std::string);
// Gift packs: one opened on a button (slot 0 or 1, pack id); the homeland's screen asks for the open ones; a pack's
// countdown (pack id, seconds left); a pack closed (pack id).
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_TRIGGER_GIFT, int, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_REQUEST_GIFTDATA);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_TIMER_GIFT, int, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_CLOSE_GIFT, int);
// The special offer: a paid step was bought, a step was collected (sequence ids); the seconds left; its time is over.
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_SPECIALOFFER_BOUGHT_ONE_PACK, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_SPECIALOFFER_COLLECT_ONE_PACK, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_SPECIALOFFER_TIMER, int);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_SPECIALOFFER_TIMEOUT);
// A pack of the homeland that its feature offers for a while counts down: pack id, the time left as a text.
FERN_MESSAGE(MSG_UI_NEWBIE_TIMER, int, std::string);
// The activities' stamina pack counts down: seconds left.
FERN_MESSAGE(MSG_ACTIVITYSHOP_ACITVITY_PHYSICAL_SHOP_TIMER, int);

}  // namespace fern
