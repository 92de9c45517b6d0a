#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/ordered_map.h"

namespace fern::Incident {

// One row of table_level_event_toher: while the share of free healthy ground is at most `range`, an incident's times
// stretch by these factors.
struct FactorTable {
  std::string id;
  float range = 0;
  int eventId = 0;
  float trigger = 1;
  float running = 1;
  float cooldown = 1;
};

// The rows of one level, by incident, narrowest range first.
class IncidentFactorTable {
 public:
  explicit IncidentFactorTable(const std::string& levelId);

  // Trigger, running and cool-down factors of the first row whose range reaches `value`; all 1 without one.
  std::array<float, 3> GetFactors(int eventId, float value) const;

  std::string LevelId;
  OrderedMap<int, std::vector<FactorTable>> tableIds;
  bool hasConfig = false;
};

}  // namespace fern::Incident
