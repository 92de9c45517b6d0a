#include "packs/energy_pack_system.h"

namespace fern {

// The outpost's cutscene steps do not announce their end yet, so the offer waits only for a running guide.
void EnergyPackSystem::WaitTimelineFinishThenShowView() { CheckGuideProgressing(); }

}  // namespace fern
