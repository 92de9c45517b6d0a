/*
 * Defines the manager with empty bodies: no incident is created, updated or fired.
 */
#include "specials/incidents/incident_manager.h"

namespace fern {

IncidentManager::IncidentManager(const LevelData&) {}
void IncidentManager::Update() {}
void IncidentManager::SetTimeFactor(LevelPersistentController*) {}
void IncidentManager::Release() {}

}  // namespace fern
