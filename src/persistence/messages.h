#pragma once

#include <cstdint>
#include <string>

#include "core/bus/message.h"

namespace fern {

// Currencies and energies, by their figure number. Gold and ore stand for their special stocks too.
FERN_MESSAGE(MSG_COIN_MODIFY_VALUE, int64_t, int);                 // figure, value
FERN_MESSAGE(MSG_COIN_EVOLUTION_VALUE, int64_t, int, int);         // figure, value, value before
FERN_MESSAGE(MAG_LEVEL_REWARDVIEWOPENEDBUYDIAMOND, int64_t, int);  // the diamond figure, value
FERN_MESSAGE(MSG_STAR_MODIFY_VALUE, int);                          // stars

// The player's general records.
FERN_MESSAGE(MSG_GAME_STATUSCHANGED, int);  // the game state of the mode last entered
FERN_MESSAGE(MSG_USERDATA_HOMENAME_EXCHANGE, std::string);
FERN_MESSAGE(MSG_USERDATA_COLLECT_FIRSTBINDWARED);

// Patch commands.
FERN_MESSAGE(MSG_HOTFIX_RESET_LEVEL, int);  // level id

}  // namespace fern
