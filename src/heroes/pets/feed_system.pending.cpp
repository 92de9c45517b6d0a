#include "heroes/pets/feed_system.h"

namespace fern {

int FeedSystem::GetReapTimes() const { return 0; }

}  // namespace fern
