#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

namespace platform {
class Node;
}
class BaseSpriteData;
class SpriteSequenceAniData;

// How a map is left. All but Sync throw its save away.
enum class LevelCompleteStuta { Succeed, Failed, Sync, Reset };

// The map's life.
FERN_MESSAGE(MSG_GAME_LEVELTOLEVEL, int);  // asks to travel to this level
FERN_MESSAGE(MSG_GAME_LEVEL_LOADED, int);  // level id
FERN_MESSAGE(MSG_LEVEL_COMPLETE, LevelCompleteStuta);
FERN_MESSAGE(MSG_LEVEL_COMPLETE_CURE_CELL, Action<>);      // starts the reward sweep, and hears of its end
FERN_MESSAGE(MSG_STORAGE_WRITE_INLEVEL, int, bool, bool);  // a STORAGE_WRITE_INLEVEL_TYPE_, and two unused flags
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
FERN_MESSAGE(MSG_SHAKE_CAMERA, float, float);               // seconds, strength

// New sprites for the open map, with their births. The second names the merge that made it, for combos.
FERN_MESSAGE(MSG_CREATE_SPRITE, Ptr<BaseSpriteData>, Ptr<SpriteSequenceAniData>);

// Touches of the map.
FERN_MESSAGE(MSG_GESTURE_ON_CLICK, platform::Node*);  // what was hit, or null
FERN_MESSAGE(MSG_GESTURE_ON_UP);

}  // namespace fern
