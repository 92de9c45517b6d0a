// The energy pack that the outpost offers by itself when the energy is low: after the cutscene's step that plays, or
// once a running guide is over.
#include "outpost/game_outpost.h"
#include "packs/energy_pack_system.h"

namespace fern {

void WaitTimelineFinishThenShowEnergyPack() { EnergyPackSystem::GetInstance().WaitTimelineFinishThenShowView(); }
void CheckEnergyPackGuideProgressing() { EnergyPackSystem::GetInstance().CheckGuideProgressing(); }

}  // namespace fern
