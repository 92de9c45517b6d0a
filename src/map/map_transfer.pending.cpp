/*
 * Answers 0 as the level id, whatever has happened to the MapTransfer before.
 */
#include "map/map_transfer.h"

namespace fern {

int MapTransfer::levelId() const { return 0; }

}  // namespace fern
