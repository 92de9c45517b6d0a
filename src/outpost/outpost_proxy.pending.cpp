/*
 * Answers several of the proxy's queries with fixed values, zero, false or nothing, without
 * looking at any record or table.
 */
#include "outpost/outpost_proxy.h"

namespace fern {

void OutpostProxy::Release() {}

int OutpostProxy::getMaxUnlockPlanId() const { return 0; }

int OutpostProxy::GetMaxUnlockLevelId() const { return 0; }

std::optional<int> OutpostProxy::OutpostOfLevel(int) const { return {}; }

bool OutpostProxy::IsPlanPassed(int) const { return false; }

int OutpostProxy::GetOutpostId(int) const { return 0; }

}  // namespace fern
