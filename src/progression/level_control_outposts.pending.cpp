// The outposts are not built yet: no plan is ever reached, so no level is marked by plan, and stars change no plan.
#include "progression/level_control.h"

namespace fern {

void LevelControl::RegisterEvent() {}

void LevelControl::UnregisterEvent() {}

void LevelControl::RecheckOutpostPlan(int) {}

std::vector<int> LevelControl::PreviousPlans(int) { return {}; }

}  // namespace fern
