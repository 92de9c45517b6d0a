#pragma once

#include <string>

#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

class BaseSpriteData;

// The registry.
FERN_MESSAGE(MSG_SPRITE_ADDED, int, int);                           // sprite id, table id; not while a map loads
FERN_MESSAGE(MSG_SPRITE_REMOVE_FROM_SPRITE_PROXY, int, int, bool);  // sprite id, table id, whether the map is left
FERN_MESSAGE(MSG_SPREITE_DATA_ARCHIVE, Ptr<BaseSpriteData>);        // for the map's save to take in
FERN_MESSAGE(MSG_MAP_NORMALARTICLE_TO_BUBBLE, Ptr<BaseSpriteData>, Vec3);  // an article that found no room, and where

// A sprite's life and handling; each carries the sprite id.
FERN_MESSAGE(MSG_SPRITE_BORNING, int);
FERN_MESSAGE(MSG_SPRITE_BORNING_END, int);
FERN_MESSAGE(MSG_SPRITE_LIVING, int);
FERN_MESSAGE(MSG_SPRITE_LIVING_END, int);
FERN_MESSAGE(MSG_SPRITE_DYING, int);
FERN_MESSAGE(MSG_SPRITE_REMOVE, int);
FERN_MESSAGE(MSG_SPRITE_ON_LONG_PRESS, int);
FERN_MESSAGE(MSG_SPRITE_ON_DRAG, int);
FERN_MESSAGE(MSG_SPRITE_SPEAK, int, int, std::string);  // sprite id, kind of speech (SPEAK_TYPE_), text key

// The statistics.
FERN_MESSAGE(MSG_SPRITE_STATISTICS_CHANGED, int, int);  // table id, count now

// Replacement.
FERN_MESSAGE(MSG_SPRITE_BE_REPLACE, int, Cell, Cell);  // sprite id, the cell it is pushed from, the cell it goes to
FERN_MESSAGE(MSG_SPRITE_PUT_DOWN_CELL, int, Cell);     // sprite id, cell

// Creatures; each carries the sprite id first.
FERN_MESSAGE(MSG_CHARACTER_SP_CHANGED, int, int);              // stamina
FERN_MESSAGE(MSG_CHARACTER_HP_CHANGE, int, int);               // whole health
FERN_MESSAGE(MSG_CHARACTER_HERO_CHANGE_UPGRADE_ID, int, int);  // the hero that it is becoming
FERN_MESSAGE(MSG_DOUBLE_CLICK_CHARACTER_SPRITE, int);

}  // namespace fern
