/*
 * These SummonProxy bodies write no record, and the queries among them report nobody as away.
 */
#include "heroes/summon/summon_proxy.h"

namespace fern {

bool SummonProxy::IsSummonerByStorage(int64_t) const { return false; }
std::vector<int> SummonProxy::GetAllTableIdBeSummonerToLevel() const { return {}; }
void SummonProxy::Summoner(int, int64_t, int, int64_t, int) {}

void SummonProxy::ReleaseLevel(int) {}

}  // namespace fern
