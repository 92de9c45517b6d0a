/*
 * Gives Release an empty body, so the occupancy and the counts stay as they are.
 */
#include "map/occupancy/treasure_proxy.h"

namespace fern {

void TreasureProxy::Release() {}

}  // namespace fern
