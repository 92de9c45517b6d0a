/*
 * Builds an incident for each monster or drifting event of the level and updates them in turn.
 * Each one fires into OnTrigger, which passes it on to the listeners. SetTimeFactor sends the
 * map's current share of free ground to every incident.
 */
#include "specials/incidents/incident_manager.h"

#include "ai/monsters/monster_incident.h"
#include "base/format.h"
#include "level/level_persistent_controller.h"
#include "map/asset/level_configuration.h"
#include "map/map_statistics.h"
#include "specials/incidents/flotage_incident.h"
#include "specials/incidents/incident_factor_table.h"

namespace fern {

IncidentManager::IncidentManager(const LevelData& level)
    : table(std::make_unique<Incident::IncidentFactorTable>(Format("{0}", level.levelId))) {
  const Action<IncidentBase&> fired{this, &IncidentManager::OnTrigger};
  for (const LevelEventData& event : level.events) {
    switch (event.eventType) {
      case MapEventType::Monster: incidents.push_back(Make<MonsterIncident>(event, fired)); break;
      case MapEventType::GoneWithWind: incidents.push_back(Make<FlotageIncident>(event, *table, fired)); break;
    }
  }
}

// Defined here, where IncidentFactorTable is a complete type, as the unique_ptr needs to delete
// it.
IncidentManager::~IncidentManager() = default;

void IncidentManager::Update() {
  for (const Ptr<IncidentBase>& incident : incidents) incident->Update();
}

void IncidentManager::SetTimeFactor(LevelPersistentController* controller) {
  if (!table->hasConfig || !controller || !controller->statistics) return;
  const MapStatistics& statistics = *controller->statistics;
  const int normal = statistics.normalCellCount;
  // The cast comes before the division, so 30 free cells of 40 give 0.75 and not 0. A map without
  // normal cells counts as share 0.
  const float share = normal > 0 ? static_cast<float>(statistics.GetNoArticleCellCount()) / normal : 0;
  for (const Ptr<IncidentBase>& incident : incidents) incident->SetFactor(share);
}

void IncidentManager::OnTrigger(IncidentBase& incident) { trigger(incident); }

// Drops the listeners but keeps the incidents, so a later firing reaches nobody.
void IncidentManager::Release() { trigger.Clear(); }

}  // namespace fern
