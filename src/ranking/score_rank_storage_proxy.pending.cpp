/*
 * Fixed answers for the store's queries: no running standing, no reward received, grading 0, place
 * 50 and no race place. A new activity score is ignored.
 */
#include "ranking/score_rank_storage_proxy.h"

namespace fern {

std::optional<ScoreRankStorageProxy::Standing> ScoreRankStorageProxy::RunningStanding() const { return {}; }

bool ScoreRankStorageProxy::IsRewardReceived(int) { return false; }

int ScoreRankStorageProxy::Grading(int) { return 0; }

int ScoreRankStorageProxy::ScoreRank(int) { return 50; }

std::optional<int> ScoreRankStorageProxy::RaceRank(int) { return std::nullopt; }

bool ScoreRankStorageProxy::IsRaceRewardReceived(int) { return false; }

void ScoreRankStorageProxy::ActivityScoreChange(int, int) {}

}  // namespace fern
