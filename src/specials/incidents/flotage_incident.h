#pragma once

#include <array>
#include <utility>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "map/asset/level_event_data.h"
#include "specials/incidents/incident_base.h"

namespace fern {

class LevelPersistentController;
class TimeCounter;

namespace Incident {
class IncidentFactorTable;
}

// A GoneWithWind event of a level: now and then it sends something drifting over the map, for the player to tap. Less
// free ground stretches or shortens its rhythm by the level's factor rows.
class FlotageIncident final : public IncidentBase {
 public:
  FlotageIncident(const LevelEventData& event, const Incident::IncidentFactorTable& factors,
                  const Action<IncidentBase&>& trigger);

  void Update() override;
  void SetFactor(float share) override;

  // Where it drifts from and to: world points, or viewport points for a path on the screen.
  std::pair<Vec3, Vec3> GetPath(const LevelPersistentController& save);
  std::pair<Vec3, Vec3> GetMaplinePath() const;
  // Its counter's trigger, running and cool-down factors, as free ground last set them.
  std::array<float, 3> Factors() const;

  CoordinateSystem pathcs;
  Vec3 startPosition;
  Vec3 endPostion;
  float speed;
  MapEventManifestation manifestation;
  int articleId;
  int dropId;
  MapEventDropType dropType;
  int adId;
  int upperBounds;
  const LevelEventData cfg;

 private:
  void OnTimeup();

  const Incident::IncidentFactorTable& table;
  Action<IncidentBase&> trigger;
  Ptr<TimeCounter> counter;
  std::vector<LevelEventPath> validPaths;
};

}  // namespace fern
