#include "ranking/score_rank_storage_proxy.h"

namespace fern {

std::optional<ScoreRankStorageProxy::Standing> ScoreRankStorageProxy::RunningStanding() const { return {}; }

}  // namespace fern
