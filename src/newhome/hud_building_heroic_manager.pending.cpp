/*
 * Supplies an Init and a Release for HUDBuildingHeroicManager that do nothing.
 */
#include "newhome/hud_building_heroic_manager.h"

namespace fern {

void HUDBuildingHeroicManager::Init() {}

void HUDBuildingHeroicManager::Release() {}

}  // namespace fern
