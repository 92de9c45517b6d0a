#pragma once

#include <string>

#include "base/geometry.h"
#include "base/ordered_set.h"
#include "core/bus/message.h"
#include "map/cell_state.h"

namespace fern {

class CellProxy;

FERN_MESSAGE(MSG_CELL_STATE_NOTIFICTION, Cell, CellState, CellState);  // cell, new state, previous state
FERN_MESSAGE(MSG_CELL_CURE_CHANGE, Cell, int);                         // cell, pollution left
FERN_MESSAGE(MSG_CELL_DO_CURE, Cell);                                  // makes the cell healthy
FERN_MESSAGE(MSG_CELL_DO_INFECT, Cell, int);                           // cell, pollution added
FERN_MESSAGE(MSG_CELL_PRINT_CELL_HISTORY, Cell);                       // logs what has stood on the cell
FERN_MESSAGE(MSG_CELL_NO_NORMAL_STATE);                                // no healthy ground is left: the level is lost
FERN_MESSAGE(MSG_MAP_ARTICLE_CHANGE);

// Plots.
FERN_MESSAGE(MSG_MAP_GROUP_UNLOCK, int);                    // opens the plot
FERN_MESSAGE(MSG_MAP_PREVIEW_NEXT_GROUP, OrderedSet<int>);  // previews these plots
FERN_MESSAGE(MSG_MAP_EMBED, RectInt, int, int);             // the inlaid cells, the article's table id, the plot or 0
FERN_MESSAGE(MSG_MAP_NOTIFY_ON_CELL_UNLOCKED, int, int);    // level id, plot id: the plot has opened

// Touches and the camera.
FERN_MESSAGE(MSG_GAME_CLICKMAP, Cell, const CellProxy*);  // a tap on bare ground, and the cell there
FERN_MESSAGE(MSG_FINGER_GESTURE_DOWN, Vec2);              // anywhere on the screen
FERN_MESSAGE(MSG_CHOOSETARGET_TRY_RELEASE_TARGET);
FERN_MESSAGE(MSG_LOCK_CAMERA);  // a pan was refused, because the map is locked
FERN_MESSAGE(MSG_CAMERA_FROM_FOCUS_BACK_2_NORMAL);
FERN_MESSAGE(MSG_FOCUS_GUIDE, int, int64_t, std::string, Action<bool>);  // see UIFocusTools::OnFocus

}  // namespace fern
