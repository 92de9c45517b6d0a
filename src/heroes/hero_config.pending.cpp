/*
 * Defines a LoadConfig that does nothing and lookups that return null.
 */
#include "heroes/hero_config.h"

namespace fern {

void HeroConfig::LoadConfig() {}

const HeroConfig* HeroConfig::Configs(int) { return nullptr; }

const HeroConfig::SkinConfig* HeroConfig::FindSkin(int, int) { return nullptr; }

}  // namespace fern
