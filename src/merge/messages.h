#pragma once

#include <vector>

#include "core/bus/message.h"

namespace fern {

// One article, by its sprite id.
FERN_MESSAGE(MSG_NORMAL_ARTICLE_CLICK, int);
FERN_MESSAGE(MSG_DOUBLE_CLICK_NORMAL_ARTICLE, int);
// The ground under it is healthy, or is not; true when the article has only just come alive.
FERN_MESSAGE(MSG_NORMAL_ARTICLE_TO_ACTIVE_BY_CELL, int, bool);
FERN_MESSAGE(MSG_NORMAL_ARTICLE_TO_INACTIVE_BY_CELL, int, bool);
FERN_MESSAGE(MSG_NA_OPEN_BUBBLE, int);                      // an article has come out of its bubble
FERN_MESSAGE(MSG_ARTICLE_NORMAL, int, int);                 // sprite id, table id: it stands on healthy ground again
FERN_MESSAGE(MSG_UI_POPULATION_ARTICLE_ACTIVE, bool, int);  // whether it counts now, and its article id

// The articles that a drop here would merge; none when it would not.
FERN_MESSAGE(MSG_PREPARE_MERGE, std::vector<int>);
// Table id, how many were merged, how many of those stood on infected and on seriously infected ground, combo number.
FERN_MESSAGE(MSG_SPRITE_MERGED, int, int, int, int, int);
// Everything that a merge made has come alive.
FERN_MESSAGE(MSG_DERIVATE_MERGE_FINISH);

// Creatures were merged on the population screen: by three or by five, and the table id of the one merged.
FERN_MESSAGE(MSG_UI_PUPULATION_NOTIFY_MERGE_EVENT, int, int);

// The shovel.
FERN_MESSAGE(MSG_UI_BEGIN_TO_DRAG_DESTROY_TOOL);
FERN_MESSAGE(MSG_UI_STOP_DRAGGING_DESTROY_TOOL);
FERN_MESSAGE(MSG_UI_CONFIRM_DESTROY_BY_TOOL);
FERN_MESSAGE(MSG_UI_CONFIRM_CANCEL_DESTROY_BY_TOOL);

}  // namespace fern
