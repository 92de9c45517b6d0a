/*
 * Empty bodies: Init loads no rows and subscribes to nothing.
 */
#include "map/clouds/cloud_show_system.h"

namespace fern {

void CloudShowSystem::Init() {}

void CloudShowSystem::ChangeUser() {}

}  // namespace fern
