#pragma once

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

}  // namespace fern
