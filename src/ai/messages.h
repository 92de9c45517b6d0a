#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "core/bus/message.h"

namespace fern {

enum class DecisionReason;
enum class FunctionResultType;
struct ProgressArgs;

// The article under a dragged creature, and the function that the creature could start on it; -1 for none.
FERN_MESSAGE(MSG_DRAG_BEHIND_FUNCTION, int, int64_t);

// A character and its target: bound while it walks there, ready once it is at work, unbound when the work ends. Each
// names the active sprite and function, then the passive ones.
FERN_MESSAGE(MSG_BIND_CHARACTER_ARTICLE, int, int64_t, int, int64_t, DecisionReason);
FERN_MESSAGE(MSG_ON_READY_TO_START_FUNCTION, int, int64_t, int, int64_t);
FERN_MESSAGE(MSG_UNBIND_CHARACTER_ARTICLE, int, int64_t, int, int64_t);
// The player has handled an article, so that the work on it stops.
FERN_MESSAGE(MSG_ARTICLE_SOFT_UNBIND, int);
// An article, the functions of it whose partners all go, and those whose partners go unless they are at work.
FERN_MESSAGE(MSG_ARTICLE_UNBIND, int, OrderedMap<int64_t, int64_t>, OrderedMap<int64_t, int64_t>);
// A character lets go of every target.
FERN_MESSAGE(MSG_CHARACTER_UNBIND_ALL, int);

// Questions to the map's decider, answered during the send. A mission is (found, target sprite, target's function);
// none is (false, -1, -1).
FERN_MESSAGE(MSG_CS_TRY_GET_DOUBLE_CLICK_MISSION, int, Action<bool, int, int64_t>);  // character
FERN_MESSAGE(MSG_CS_TRY_GET_BEST_REST_HOME, Action<bool, int>);                      // found, home
FERN_MESSAGE(MSG_CS_TRY_GET_STAY_HOME_MISSION, int, Action<bool, int, int64_t>);     // character
FERN_MESSAGE(MSG_CSM_TRY_GET_OUT_HOME_MISSION, int, Action<bool>);                   // character, may go out
FERN_MESSAGE(MSG_CS_TRY_GET_NEW_CREATING_MISSION, int, Action<bool, int, int64_t>);  // character
FERN_MESSAGE(MSG_CSM_TRY_GET_POLLUTE_CELL_MISSION, int, Action<bool, Cell>);         // monster, the cell to foul
FERN_MESSAGE(MSG_CSM_TRY_GET_STEAL_NA_MISSION, int, Action<bool, int>);              // monster, the article
FERN_MESSAGE(MSG_GET_ACTIVE_PEOPLE_COUNT, Action<int>);
// Nobody was free to answer a double click on this sprite.
FERN_MESSAGE(MSG_DOUBLE_CLICK_NO_CHARACTER_ANSWER, int);
// The last tree of the map has been felled.
FERN_MESSAGE(MSG_LOP_ALL_OVER);

// How a character's work on its target goes: both sides, the progress, the step's result, and what a tap on the
// widget over it calls.
FERN_MESSAGE(MSG_SPRITE_TASK_PROGRESS, int, int64_t, int, int64_t, ProgressArgs, FunctionResultType,
             Action<std::string>);
// A monster has got away with an article: the monster, the article.
FERN_MESSAGE(MSG_MONSTER_STEAL_ARTICLE, int, int);
// A thunder cloud pulls this article away, so that whoever works on it lets go.
FERN_MESSAGE(MSG_THUNDER_ADHERE_MOVE_SPRITE, int);
// A build asked for a worker and none was free.
FERN_MESSAGE(MSG_HAS_NO_WORKER);

// The population has changed by a sprite of this table id.
FERN_MESSAGE(MSG_UI_POPULATION_CHANGED, int);
// The population screen is to gather and draw its groups again, as after a purchase on it.
FERN_MESSAGE(MSG_UI_POPULATION_REFRESH_VIEW);

}  // namespace fern
