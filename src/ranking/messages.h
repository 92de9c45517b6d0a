#pragma once

#include <optional>
#include <vector>

#include "core/bus/message.h"
#include "merge/drops/drop_entity_data.h"

namespace fern {

// A ranking's reward by place was taken in its window: activity id, and the goods shown (none: nothing to deliver).
FERN_MESSAGE(MSG_SCORE_RANK_RECEIVE_REWARD_POST_SERVER, int, std::optional<std::vector<DropEntityData>>);
FERN_MESSAGE(MSG_LEVEL_RANK_RECEIVE_REWARD_POST_SERVER, int, std::optional<std::vector<DropEntityData>>);
// The developer console sets the score ranking's grading.
FERN_MESSAGE(MSG_GM_CHANGE_GRADING, int);

}  // namespace fern
