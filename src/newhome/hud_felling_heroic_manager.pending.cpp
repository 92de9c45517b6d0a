/*
 * Supplies an Init and a Release for HUDFellingHeroicManager that do nothing.
 */
#include "newhome/hud_felling_heroic_manager.h"

namespace fern {

void HUDFellingHeroicManager::Init() {}

void HUDFellingHeroicManager::Release() {}

}  // namespace fern
