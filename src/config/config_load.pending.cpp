/*
 * Gives Load and ChangeUser empty bodies, so the handler is not called.
 */
#include "config/config_load.h"

namespace fern {

void ConfigLoad::Load(const configLoadOverHandle&) {}

void ConfigLoad::ChangeUser() {}

}  // namespace fern
