#include "ranking/score_rank_storage_proxy.h"

namespace fern {

std::optional<ScoreRankStorageProxy::Standing> ScoreRankStorageProxy::RunningStanding() const { return {}; }

bool ScoreRankStorageProxy::IsRewardReceived(int) { return false; }

int ScoreRankStorageProxy::Grading(int) { return 0; }

bool ScoreRankStorageProxy::IsRaceRewardReceived(int) { return false; }

void ScoreRankStorageProxy::ActivityScoreChange(int, int) {}

}  // namespace fern
