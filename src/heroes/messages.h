#pragma once

#include <string>

#include "core/bus/message.h"

namespace fern {

class HeroInfoData;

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

}  // namespace fern
