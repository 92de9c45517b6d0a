#include "activities/operational_activities.h"

namespace fern {

void OperationalActivities::Init(const Ptr<NVSNode>&, std::string_view, bool) {}

void OperationalActivities::LoadArchive() {}

bool OperationalActivities::HasBuff(ActivityBuffType) const { return false; }

bool OperationalActivities::IsActivityState(int, ActivityState) const { return false; }

void OperationalActivities::RequestActivity() {}

int OperationalActivities::CurActivityBundleType() const { return 0; }

void OperationalActivities::RequestNickName(std::string_view) {}

}  // namespace fern
