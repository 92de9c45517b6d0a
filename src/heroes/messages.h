#pragma once

#include <string>

#include "core/bus/message.h"
#include "heroes/pets/pet_back_pack_types.h"

namespace fern {

class HeroInfoData;
struct UIAnimationOutput;

FERN_MESSAGE(MSG_HERO_INFO_DATA, Action<Ptr<HeroInfoData>>);  // the open map answers at once

// Asks how a hero's buff stands: recovery left and in all, uses left and in all.
FERN_MESSAGE(MSG_SPRITE_HERO_BUFF_STATE, int, Action<float, float, int, int>);  // hero type
FERN_MESSAGE(MSG_HERO_LEVEL_UP, int, std::string);                              // altar sprite id, altar table id
FERN_MESSAGE(MSG_HERO_WATCH_AD, int, int);                                      // altar sprite id, advert id
FERN_MESSAGE(MSG_HERO_CHANGE_SKIN, int);                                        // hero type
FERN_MESSAGE(MSG_HERO_USE_BUFF, int);                                           // hero type
// A hero's buffs come on (true) or go off: its creature table id.
FERN_MESSAGE(MSG_HERO_BUFF_EVENT, int, bool);
// The home characters summoned into the open map go home.
FERN_MESSAGE(MSG_SUMMONER_RELEASE);

FERN_MESSAGE(MSG_CHARACTER_HERO_BUFF_TIMES_CHANGED, int);  // hero type: a use of its buff was spent
// The pets' backpack grows by the count, when above 0; the answer is its size.
FERN_MESSAGE(MSG_BACKPACK_GRID, Action<int>, int);
// The player arrives on the pets' island.
FERN_MESSAGE(MSG_BI_EVENT_ENTER_PETS_EDEN);

// The backpack's stored count or size changed.
FERN_MESSAGE(MSG_BACKPACK_COUNT_CHANGE);
FERN_MESSAGE(MSG_BACKPACK_REMOVE_ITEM, int);                   // one of that article left the backpack for the map
FERN_MESSAGE(MSG_BACKPACK_CLICK_TO_ADD_SCENE_ITEM, int, int);  // sprite id, article id: stored from the map
FERN_MESSAGE(MSG_BACKPACK_DRAG_TO_ADD_SCREEN_ITEM, int, int, PetsBackpackEnable);  // sprite id, article id
FERN_MESSAGE(MSG_BACKPACK_DRAG_SCENE_ITEM, int, bool);  // sprite id, whether it is over the backpack
FERN_MESSAGE(MSG_BACKPACK_GROUP_SELECT_CHAIN, int);     // chain
FERN_MESSAGE(MSG_PARCEL_CREATE, int, Vec3, int);        // parcel sprite id, world point, article id

// Feeding: the food count, the gift score, and the flight of a portion from the feed button to a pet.
FERN_MESSAGE(MSG_FEED_COUNT_CHANGED);
FERN_MESSAGE(MSG_FEED_GIFT_COUNT_CHANGED);
FERN_MESSAGE(MSG_FEED_COUNT_USE_ANI, int, Vec3, Action<UIAnimationOutput>);  // pet's table id, its world point
// While the backpack's window is open, no food marks show.
FERN_MESSAGE(MSG_FEED_SYSTEM_PAUSE);
FERN_MESSAGE(MSG_FEED_SYSTEM_START);

}  // namespace fern
