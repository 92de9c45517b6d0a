#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "core/bus/message.h"

namespace fern {

namespace platform {
class Node;
}
class BaseSprite;
class BaseSpriteData;
class SpriteSequenceAniData;
struct BubbleItem;
struct DropEntityData;

// How a map is left. All but Sync throw its save away.
enum class LevelCompleteStuta { Succeed, Failed, Sync, Reset };

// The map's life.
FERN_MESSAGE(MSG_GAME_LEVELTOLEVEL, int);  // asks to travel to this level
FERN_MESSAGE(MSG_GAME_LEVEL_LOADED, int);  // level id
FERN_MESSAGE(MSG_LEVEL_COMPLETE, LevelCompleteStuta);
FERN_MESSAGE(MSG_SPRITE_DESTROY, int);                     // sprite id: the map removes it, as the shovel does
FERN_MESSAGE(MSG_SPRITE_SELL, int, int, int);              // sprite id, currency (0 for gold), price
FERN_MESSAGE(MSG_SPRITE_KILLED, int);                      // sprite id
FERN_MESSAGE(MSG_LEVEL_COMPLETE_CURE_CELL, Action<>);      // starts the reward sweep, and hears of its end
FERN_MESSAGE(MSG_STORAGE_WRITE_INLEVEL, int, bool, bool);  // a STORAGE_WRITE_INLEVEL_TYPE_, an unused flag, async
FERN_MESSAGE(MSG_SCORE_ADDED, int, int, Cell, uint8_t);  // score, the article it came from or -1, where, SCORE_ADD_BY_

// Questions that the open map answers at once.
FERN_MESSAGE(MSG_GET_LEVEL_ID, Action<int, int>);  // level id and type; both 0 while the map loads
FERN_MESSAGE(MSG_LEVEL_CUR_LEVEL, Action<int>);
FERN_MESSAGE(MSG_LEVEL_PROPERTY, std::string, Action<std::string>);         // a column of the map's row
FERN_MESSAGE(MSG_MAIL_PLACE, Action<Vec3>);                                 // where delivered goods land
FERN_MESSAGE(MSG_ROUTE, Vec3, Vec3, Action<std::vector<Vec4>>);             // from, to
FERN_MESSAGE(MSG_SEARCH_EMPTY_CELL, Cell, Cell, Action<bool, Cell>);        // near, size
FERN_MESSAGE(MSG_TRANSPORT_POSITION, int, Cell, Vec3, Action<bool, Cell>);  // table id, size, near
FERN_MESSAGE(MSG_LEVEL_REWARD_ARTICLE_CELL, int, Action<bool, Vec3>);       // table id
FERN_MESSAGE(MSG_ENABLE_MERGE_SPRITE, int, Action<std::vector<int>>);  // the creatures that may merge with this one

// The camera. During a tutorial only the tutorial moves it.
FERN_MESSAGE(MSG_CAMERA_FOCUS_SPRITE, int, bool, bool);     // sprite id, whether to zoom, whether the tutorial asks
FERN_MESSAGE(MSG_CAMERA_FOCUS_POSITION, Vec3, bool, bool);  // world point, and the same
// A sprite that the player is asked to tap: the view moves only to bring it out from under the buttons, and with it,
// where both fit, the sprite whose words ask for the tap (-1 for none: sprite ids count from 0).
FERN_MESSAGE(MSG_CAMERA_FRAME_SPRITE, int, int);  // sprite id, the sprite beside it
FERN_MESSAGE(MSG_SHAKE_CAMERA, float, float);     // seconds, strength

// New sprites for the open map, with their births. The second names the merge that made it, for combos.
FERN_MESSAGE(MSG_CREATE_SPRITE, Ptr<BaseSpriteData>, Ptr<SpriteSequenceAniData>);
FERN_MESSAGE(MSG_CREATE_SPRITE_MERGE, Ptr<BaseSpriteData>, int, Ptr<SpriteSequenceAniData>);
// A bubble of that kind with these things in it, at a world point.
FERN_MESSAGE(MSG_DROP_BUBBLE_ITEM, int, std::vector<BubbleItem>, Vec3);
// Puts an article into a cell, or back where it belongs.
FERN_MESSAGE(MSG_REPLACE_SPRITE, int, Cell);
// A dragged article nudges those behind it: the article, 1 for a step or 2 for the drop, and the others.
FERN_MESSAGE(MSG_DRAG_BEHIND, int, int, std::vector<int>);
// Is there room for it: source sprite, article, near, place type.
FERN_MESSAGE(MSG_DROP_ARTICLE_CHECK, int, int, Cell, int, Action<bool>);

// A figure that a drop has credited: the drop, its cell and its point on the screen.
FERN_MESSAGE(MSG_DROP_ILLUSORY, DropEntityData, Cell, Vec3);

// A creature has slept in a house: the creature, the house, and whether the player paid to wake it.
FERN_MESSAGE(MSG_CS_SLEEP_DONE, int, int, bool);
// The creatures chosen on the population screen are to merge; whether the camera goes to them.
FERN_MESSAGE(MSG_UI_POPULATION_CLICK_MERGEBTN, std::vector<int>, bool);

// The held sprite.
FERN_MESSAGE(MSG_GAME_CHOOSESPRITE_POSSESS, Ptr<BaseSprite>);
FERN_MESSAGE(MSG_GAME_CHOOSESPRITE_RELEASE);

// Touches of the map.
FERN_MESSAGE(MSG_GESTURE_ON_CLICK, platform::Node*);  // what was hit, or null
FERN_MESSAGE(MSG_GESTURE_ON_UP);

}  // namespace fern
