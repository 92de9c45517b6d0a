#pragma once

#include "core/bus/message.h"
#include "merge/normal_article_table_data.h"

namespace fern {

// A locked article asks to be unlocked: its sprite id, its table id, the cost type and the cost, and in the end whom to
// tell whether that was paid.
FERN_MESSAGE(MSG_TREASURE_UNLOCK, int, int, NormalArticleTableData::CostType, int, Action<bool>);
// With the seconds that the bubble has left and had in all; the last action pauses its count-down.
FERN_MESSAGE(MSG_BUBBLE_BIG_UNLOCK, int, int, NormalArticleTableData::CostType, int, int, int, Action<bool>,
             Action<bool>);
// With the discount; the last action pauses the balloon.
FERN_MESSAGE(MSG_BALLOON_UNLOCK, int, int, NormalArticleTableData::CostType, int, float, Action<bool>, Action<bool>);

// An article offers its upgrade: sprite id, cost type and cost, and what to call once the player accepts.
FERN_MESSAGE(MSG_HUD_NOTIFYHUD_ENABLE_UPGRADE, int, NormalArticleTableData::CostType, int, Action<std::string>);
// Once a second from an article in a big bubble: sprite id, table id, cost type and cost, seconds left and in all.
FERN_MESSAGE(MSG_BUBBLE_BIG_INFO, int, int, NormalArticleTableData::CostType, int, int, int);
FERN_MESSAGE(MSG_SPRITE_CAN_SUBSTITUTE, int, int, Action<>);  // sprite id, what it would become, the substitution
FERN_MESSAGE(MSG_RESCUE_RECEIVE_KEY, int);                    // the sprite that is being rescued

// The steps of dragging an article (Draging is never sent).
enum class DragType { DragBegin, Draging, DragEnd, Drop };
FERN_MESSAGE(MSG_DRAG_SPRITE, int, DragType);  // sprite id
FERN_MESSAGE(MSG_CLICK_MAGIC_BOOK, int, int);  // sprite id, table id

// An article that eats others, or one that can be eaten by such, has come onto the map or gone: sprite id, table id.
FERN_MESSAGE(MSG_MIRACLE_OR_SUPPLY_MIRACLE_UP_ARTICLE_ADD, int, int);
FERN_MESSAGE(MSG_MIRACLE_OR_SUPPLY_MIRACLE_UP_ARTICLE_REMOVE, int, int);
FERN_MESSAGE(MSG_INLAY_OR_BEINLAY_ARTICLE_ADD, int, int);
FERN_MESSAGE(MSG_INLAY_OR_BEINLAY_ARTICLE_REMOVE, int, int);

// Asks which job runs on an altar: its sprite id, and whom to tell the job's function bit, 0 for none.
FERN_MESSAGE(MSG_SPRITE_ALTAR_STATE, int, Action<int64_t>);

// A captor has been rescued: its table id. A sprite has left its birth state: sprite id, table id.
FERN_MESSAGE(MSG_RESCUE, int);
FERN_MESSAGE(MSG_RESCUE_SPRITE_LIVING, int, int);

}  // namespace fern
