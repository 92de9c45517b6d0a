#include "heroes/hero_config.h"

namespace fern {

void HeroConfig::LoadConfig() {}

}  // namespace fern
