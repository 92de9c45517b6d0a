/*
 * Makes LoadConfig a no-op: calling it leaves `loaded` and the tables unchanged.
 */
#include "activities/activity_config.h"

namespace fern {

void ActivityConfig::LoadConfig() {}

}  // namespace fern
