#pragma once

#include "base/delegate.h"
#include "base/geometry.h"
#include "specials/incidents/incident_base.h"

namespace fern {

class TimeCounter;
struct LevelEventData;

// A monster event of a level: now and then it asks the map for one more monster of its kind at a fixed point. The map
// lets it in only while fewer than `upperBounds` of that kind are there. Free ground does not change its rhythm.
class MonsterIncident final : public IncidentBase {
 public:
  MonsterIncident(const LevelEventData& event, const Action<IncidentBase&>& trigger);

  void Update() override;

  int CreatureId() const { return creatureId; }
  Vec3 Position() const { return position; }
  int UpperBounds() const { return upperBounds; }

 private:
  void OnTimeUp();

  int creatureId;
  Vec3 position;
  int upperBounds;
  Action<IncidentBase&> trigger;
  Ptr<TimeCounter> counter;
};

}  // namespace fern
