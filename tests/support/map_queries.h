#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class NormalArticle;

// What a play test asks of the open map and of the player, through the game's own services. Each answers empty or 0
// while no map is open.

// The article that covers the cell.
Ptr<NormalArticle> ArticleAt(Cell cell);
// Its table id, or 0 for a free cell.
int TableIdAt(Cell cell);
// The sprites of any kind with this table id, dying ones too.
int CountOf(int tableId);
// Those of them that are not on their way out.
int LivingCountOf(int tableId);
// The first cell near the middle of the map from which a row of this many cells runs free, on healthy ground, with a
// free healthy cell all round it; failing that, the nearest such row on the island's edge, where what lies beside it
// and is not healthy ground holds nothing that joins a merge. Throws when there is none.
Cell FreeRowStart(int length);
// The amount of a currency, by its figure.
int Coins(int64_t figure);
int Diamonds();
// The articles waiting in a map's mailbox, taken out of it, as the map takes them on arrival.
std::vector<int> TakeTheMail(int levelId);

}  // namespace fern
