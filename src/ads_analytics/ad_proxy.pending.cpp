/*
 * Refuses every advert drop from merges, leaving sameDate unwritten.
 */
#include "ads_analytics/ad_proxy.h"

namespace fern {

bool AdProxy::CanDropAdInMerge(int64_t, bool&) const { return false; }

void AdProxy::ResetDropAdInMerge(int64_t) {}

void AdProxy::IncreaseDropTimes() {}

}  // namespace fern
