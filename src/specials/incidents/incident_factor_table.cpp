/*
 * Loads one level's factor rows, groups them by event and sorts each group, so that GetFactors can
 * answer with a plain forward scan.
 */
#include "specials/incidents/incident_factor_table.h"

#include <algorithm>

#include "config/table_row.h"

namespace fern::Incident {

IncidentFactorTable::IncidentFactorTable(const std::string& levelId) : LevelId(levelId) {
  for (const TableRow& row : TableRow::All("table_level_event_toher")) {
    if (row.Text("LevelID") != levelId) continue;
    FactorTable factor{.id = std::string(row.IdText()),
                       .range = row.Float("Count", 0),
                       .eventId = row.Int("EventID", 0),
                       .trigger = row.Float("Parm1", 1),
                       .running = row.Float("Parm2", 1),
                       .cooldown = row.Float("Parm3", 1)};
    if (std::vector<FactorTable>* list = tableIds.Find(factor.eventId)) {
      list->push_back(std::move(factor));
    } else {
      tableIds.Set(factor.eventId, {std::move(factor)});
    }
  }
  for (auto& [eventId, list] : tableIds) {
    // GetFactors takes the first row that reaches the value, so ascending ranges are what make
    // that row the narrowest fit.
    std::ranges::sort(list, {}, &FactorTable::range);
  }
  hasConfig = !tableIds.Empty();
}

std::array<float, 3> IncidentFactorTable::GetFactors(int eventId, float value) const {
  if (const std::vector<FactorTable>* list = tableIds.Find(eventId)) {
    for (const FactorTable& row : *list) {
      // With ranges 0.3 and 0.6, a value of 0.3 takes the first row, 0.45 the second, and 0.9
      // none, which leaves all factors at 1.
      if (row.range >= value) return {row.trigger, row.running, row.cooldown};
    }
  }
  return {1, 1, 1};
}

}  // namespace fern::Incident
