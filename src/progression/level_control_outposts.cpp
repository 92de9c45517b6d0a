// How the levels hear of the outposts: a reached plan marks its levels, and a level's new best stars may pass its
// outpost's plan.
#include "outpost/outpost_proxy.h"
#include "outpost/outpost_tables.h"
#include "persistence/player.h"
#include "progression/level_control.h"

namespace fern {

void LevelControl::RegisterEvent() {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  if (!outposts) return;
  outposts->AddChangeListener({this, &LevelControl::OnPlanChanged});
  outposts->TriggerPlanNotification();
}

void LevelControl::UnregisterEvent() {
  if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) {
    outposts->RemoveChangeListener({this, &LevelControl::OnPlanChanged});
  }
}

void LevelControl::RecheckOutpostPlan(int levelId) {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  if (outposts) outposts->CheckPlanIdChange(outposts->GetOutpostId(levelId));
}

std::vector<int> LevelControl::PreviousPlans(int planId) { return OutpostTableLogic().GetPreviousPlans(planId); }

}  // namespace fern
