#pragma once

#include <memory>
#include <vector>

#include "base/delegate.h"
#include "base/event.h"
#include "base/object.h"

namespace fern {

class IncidentBase;
class LevelPersistentController;
struct LevelData;

namespace Incident {
class IncidentFactorTable;
}

// Starts the open map's incidents now and then: monsters that wander in, and things that float by. It only says when
// one fires; its listener decides whether the map lets it in.
class IncidentManager : public Object {
 public:
  explicit IncidentManager(const LevelData& level);
  ~IncidentManager() override;

  void Update();
  // The share of free healthy ground speeds the incidents up or slows them down.
  void SetTimeFactor(LevelPersistentController* controller);
  void Release();

  void AddIncidentEvent(const Action<IncidentBase&>& listener) { trigger.Add(listener); }
  void RemoveIncidentEvent(const Action<IncidentBase&>& listener) { trigger.Remove(listener); }

  const std::vector<Ptr<IncidentBase>>& Incidents() const { return incidents; }

 private:
  void OnTrigger(IncidentBase& incident);

  std::vector<Ptr<IncidentBase>> incidents;
  std::unique_ptr<Incident::IncidentFactorTable> table;
  Event<void(IncidentBase&)> trigger;
};

}  // namespace fern
