#pragma once

#include "persistence/player/coin_type.h"

namespace fern {

// Tells the game when a gain of one of the three home scores has raised that home's level. Other currencies are
// ignored.
void AnnounceHomeLevel(CoinTypeEnum type, int scoreBefore, int scoreNow);

}  // namespace fern
