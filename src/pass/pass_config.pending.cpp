#include "pass/pass_config.h"

namespace fern {

void PassConfig::LoadConfig() {}

}  // namespace fern
