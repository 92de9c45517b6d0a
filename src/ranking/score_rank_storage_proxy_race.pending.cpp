// The level race's star ranking is not built yet: no race entry has joined, and none has been paid.
#include "ranking/score_rank_storage_proxy.h"

namespace fern {

std::optional<int> ScoreRankStorageProxy::RaceRank(int) { return std::nullopt; }

bool ScoreRankStorageProxy::IsRaceRewardReceived(int) { return false; }

}  // namespace fern
