// The time-limited level's countdown and begin screen are not built yet: the clock does not start, and the level is
// played as a normal one until they are.
#include "progression/game_time_limit_level.h"

namespace fern {

void GameTimeLimitLevel::StartClock() const {}

}  // namespace fern
