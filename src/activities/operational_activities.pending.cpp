/*
 * Answers the queries defined here as though no activity were open: false, an empty optional, 0
 * for the type, -1 for the level. Loading and the web service requests do nothing, so callers take
 * the paths they have for no activity.
 */
#include "activities/operational_activities.h"

namespace fern {

void OperationalActivities::Init(const Ptr<NVSNode>&, std::string_view, bool) {}

void OperationalActivities::LoadArchive() {}

bool OperationalActivities::HasBuff(ActivityBuffType) const { return false; }

bool OperationalActivities::IsActivityState(int, ActivityState) const { return false; }

std::optional<int> OperationalActivities::RunningActivityOnLevel(int) const { return std::nullopt; }

std::optional<int> OperationalActivities::CurrentActivityId() const { return std::nullopt; }

int OperationalActivities::CurrentActivityLevelId() const { return -1; }

void OperationalActivities::RequestActivity() {}

int OperationalActivities::CurActivityBundleType() const { return 0; }

void OperationalActivities::RequestNickName(std::string_view) {}

}  // namespace fern
