// The energy pack that the outpost offers belongs to the offer packs, which are still to come: nothing is offered.
#include "outpost/game_outpost.h"

namespace fern {

void WaitTimelineFinishThenShowEnergyPack() {}
void CheckEnergyPackGuideProgressing() {}

}  // namespace fern
