#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "base/geometry.h"
#include "core/bus/message.h"

// Requests for heads-up widgets. The first int is the id of the sprite that the widget hangs on, and a lone bool shows
// or hides, unless the comment says otherwise.
namespace fern {

struct CloudShowTableData;
struct ProgressArgs;
enum class HUDType;

// The mark over a piece of the decoration scene.
enum class RenovationMarkType { ShowRedPoint, HideRedPoint };
// Who stands under a mark of several icons.
enum class MultiIconMark_Type { NewOrderMan, OrderConversionMan };

// All of a sprite's widgets. Hiding is for a while: showing brings back those that were up.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_SPRITE_DEAD, int);
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_ALL_HIDE_ON_SPRITE, int);
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_ALL_SHOW_ON_SPRITE, int);
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_ALL_HIDE);
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_ALL_SHOW);
// From the manager: a widget over the sprite has been made or refreshed.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_NEW_FOLLOW_SPRITE, int);
// A widget of any kind, with its click action.
FERN_MESSAGE(MSG_HUD_WITH_SPRITEID, HUDType, int, bool, Action<>);

// The id and function of the sprite worked on, those of the worker, the progress, and what a tap on the HUD calls.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_REFRESH, int, int64_t, int, int64_t, ProgressArgs, Action<std::string>);
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_HIDE, int, int64_t, int, int64_t);

// Guidance and offers.
FERN_MESSAGE(MSG_TIPS, int, bool, std::string, float);  // text key, seconds
// Seconds until it hides, hover time, loop spacing, icon name.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_SHOW_ARROW, int, bool, float, float, float, std::string);
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_HINT_ARROW, int, bool, std::string);              // icon name
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_SPINE_ACT, int, bool, std::string, std::string);  // image, animation
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_CLICK_DROP_POPUP_CONFIRM, int, int64_t, int);     // item type, count

// Gauges.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_RELOAD, int, ProgressArgs);
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_TIME_DROP, int, ProgressArgs);
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_COUNTDOWN2, int, ProgressArgs, std::string);  // the key of its name
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_COUNTDOWN_THUNDER, int, float, float);        // seconds left, and in all
FERN_MESSAGE(MSG_HUD_NOTIFY_CURRENCY_REDUNDANCY, int, int);                  // coins held
FERN_MESSAGE(MSG_HUD_STAR_LEVEL, int, int, float, int, float);  // stars, their fill, the one to scale, its scale

// Cells and places.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_TREAT, Cell, int);      // cure added
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_POLLUTE, Cell, float);  // progress
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_POLLUTE_BREAK, Cell);
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_UNLOCKPLOT, std::vector<int>);  // group ids
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_TEXT_SIGN, std::string, Vec3);  // text key
FERN_MESSAGE(MSG_HUD_NOTIFY_CLOUDSHOW, bool, CloudShowTableData);

// Floating labels. An article's table id, or -1, lifts the label to that article's top.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_SPRITE_ADD, int, Vec3);                    // population gained
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_SCORE_ADD, int, int, Cell, uint8_t);       // amount, article; by 1 merge, 2 cure, 3 drop
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, int64_t, int, int, Cell);  // currency, amount, article
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_BUILDINGTIME_REDUCE, int, int);            // seconds saved, then the sprite

// Building. Seconds in all and left, cost type, cost, the start, and the start with the fast worker.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_BUILDING_PANEL_HEROIC, int, bool, float, float, int64_t, int, Action<>, Action<>);
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_BUILDING_MARK_HEROIC, int, bool);
// Shown, fast, seconds left, seconds that are free to skip, finishing now.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_BUILDING_CD_HEROIC, int, bool, bool, float, float, Action<>);
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_BUILDING_TIPS_MARK_HEROIC, int, bool, Action<>);

// Felling. Shown, sprite, fellings left and in all.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_FELL_PREVIEW_HEROIC, bool, int, int, int);
// The same, then the energy's type and amount, the article, whether to show the seconds left, those, and the start.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_FELL_PANEL_HEROIC, bool, int, int, int, std::pair<int64_t, int>, int, bool, float,
             Action<>);
// Shown, sprite, whether to show the seconds left, seconds that are free to skip, seconds left, finishing now.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_FELL_CD_HEROIC, bool, int, bool, float, float, Action<>);
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_FELL_DONE_HEROIC, int, int, Action<>);  // the article shown

// Marks to tap.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_ORDERFORM, bool, int, int, int, Action<>);     // shown, sprite, mark type, article
FERN_MESSAGE(MSG_HUD_NOTIFIHYD_DROP_INFO, int, int64_t, int, int, Action<>);  // item type, table id, background
FERN_MESSAGE(MSG_HUD_PETS_BACKPACK, int, Action<>);
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_FEED_HUD, int, std::string, Action<>);  // picture
FERN_MESSAGE(MSG_HUD_SHOW_ORDER_PROMPT, int, bool);
// Over the first sprite of a table id; each pair begins with an item id.
FERN_MESSAGE(MSG_HUD_SHOW_MULTI_ICONMARK, int, MultiIconMark_Type, std::vector<std::pair<int, int>>, Action<int>);

// The decoration scene.
FERN_MESSAGE(MSG_HUD_RENOVATION_SPRITE_DEAD, int);
FERN_MESSAGE(MSG_HUD_RENOVATION_SPRITE_SHOW_OR_HIDE, int, bool);
// Shown, sprite, the icon's display row.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_ICON_MARK_RENOVATION, bool, int, int, RenovationMarkType, Action<>);

}  // namespace fern
