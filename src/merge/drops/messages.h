#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

class DropArchiveData;
struct DropEntityData;
struct DropInputDropData;
struct DropProbability;
struct TryDropData;

// Requests to the open map.
FERN_MESSAGE(MSG_DROP, DropInputDropData);
FERN_MESSAGE(MSG_DROP_ITEM_EVENT, DropEntityData);
FERN_MESSAGE(MSG_DROP_BUBBLE, int, int, Vec3);  // bubble id, drop id, position

// Questions that it answers at once.
FERN_MESSAGE(MSG_DROP_TRYDROPDATA, int, Action<TryDropData>);           // drop id
FERN_MESSAGE(MSG_DROP_PROBABILITY, int, Action<DropProbability>);       // drop id
FERN_MESSAGE(MSG_DROP_CELL_CHECK, int, Cell, int, Action<bool>);        // is there room: drop id, near, source sprite
FERN_MESSAGE(MSG_FIND_CELL, DropEntityData, Cell, Action<bool, Cell>);  // the record and its footprint
FERN_MESSAGE(MSG_DROP_ARCHIVE_DATA, Action<Ptr<DropArchiveData>>);

// What became of a drop.
FERN_MESSAGE(MSG_MERGE_DROP_SPRITE_NOTIFY, int64_t, int, int, Cell);  // sprite kind, table id, combo index, where
FERN_MESSAGE(MSG_DROP_ARTICLE_NO_CELL, Cell);                         // the footprint that found no room
FERN_MESSAGE(MSG_DROP_LOGIC_Illusory, DropEntityData);                // a figure, for the map to credit

// Articles that drop by themselves.
FERN_MESSAGE(MSG_SPRITE_PREPARE_CLICK_DROP, int);          // sprite id; the player has confirmed the tap
FERN_MESSAGE(MSG_NORMAL_ARTICLE_TRIGGER_CLICK_DROP, int);  // sprite id
FERN_MESSAGE(MSG_NORMAL_ARTICLE_USED, int, Cell);          // sprite id, where; its last tap is spent
FERN_MESSAGE(MSG_NORMAL_ARTICLE_KILLED_BY_TIME, int);      // sprite id

FERN_MESSAGE(MSG_SURVIAL_DROP_LOGIC_UPDATE, int, float);  // sprite id, seconds left to live

// An arrow article was used along a line of cells: sprite id, the line's length, where.
FERN_MESSAGE(MSG_CURE_ARROW_NORMAL_ARTICLE_USED, int, int, Cell);
FERN_MESSAGE(MSG_NORMAL_ARTICLE_TRIGGER_CLICK_DROP_ATTACHED_ARTICLE, int);  // sprite id: a tap gave its attached output

}  // namespace fern
