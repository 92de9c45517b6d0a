/*
 * Checks how incidents are configured, triggered and placed: the factor lookup by level, event and
 * share, the manager's firing by player rank, and the path of a flotage along a map line. Each
 * test calls LoadTables first, and the factor test then puts its own rows into one table.
 */
#include <gtest/gtest.h>

#include <array>

#include "ads_analytics/bi_user_rank.h"
#include "map/asset/level_configuration.h"
#include "specials/incidents/flotage_incident.h"
#include "specials/incidents/incident_factor_table.h"
#include "specials/incidents/incident_manager.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using Factors = std::array<float, 3>;

TEST(IncidentFactorTable, TakesTheFirstRowWhoseRangeReachesTheShare) {
  LoadTables();
  // The larger Count is listed first on purpose: a share of 0.1 must still find the 0.2 row, so
  // file order does not decide. Row c would answer 0.9 with nines if levels were mixed up.
  SetRows("table_level_event_toher",
          "id,LevelID,EventID,Count,Parm1,Parm2,Parm3\n"
          "a,77,5,0.8,3,3,3\n"
          "b,77,5,0.2,2,2,2\n"
          "c,78,5,1,9,9,9");
  const Incident::IncidentFactorTable table("77");
  EXPECT_TRUE(table.hasConfig);
  EXPECT_EQ(table.GetFactors(5, 0.1f), (Factors{2, 2, 2}));
  // The bound is inclusive.
  EXPECT_EQ(table.GetFactors(5, 0.2f), (Factors{2, 2, 2}));
  EXPECT_EQ(table.GetFactors(5, 0.5f), (Factors{3, 3, 3}));
  // Past the largest Count, or for an event without rows, the factors are a neutral 1.
  EXPECT_EQ(table.GetFactors(5, 0.9f), (Factors{1, 1, 1}));
  EXPECT_EQ(table.GetFactors(6, 0.1f), (Factors{1, 1, 1}));
  EXPECT_FALSE(Incident::IncidentFactorTable("79").hasConfig);
}

TEST(IncidentManager, FiresAFlotageOnItsRhythmOnlyForTheRanksItNames) {
  LoadTables();
  LevelData level;
  level.levelId = 77;
  LevelEventData event;
  event.eventType = MapEventType::GoneWithWind;
  // With no spawn delay, three updates are enough for a permitted incident to fire.
  event.minSpawnTime = event.maxSpawnTime = 0;
  event.userrank = "_2_";
  level.events = {event};
  IncidentManager manager(level);
  ASSERT_EQ(manager.Incidents().size(), 1u);
  int fired = 0;
  Object listener;
  manager.AddIncidentEvent({&listener, [&](IncidentBase&) { ++fired; }});
  // Rank 12 contains the digit 2 but must not match "_2_". Rank 2 comes last and stays set, so the
  // silence after Release is not due to the rank.
  for (const auto& [rank, fires] : {std::pair{12, false}, std::pair{2, true}}) {
    SCOPED_TRACE(rank);
    BIUserRank::GetInstance().rank = rank;
    fired = 0;
    for (int frame = 0; frame < 3; ++frame) manager.Update();
    EXPECT_EQ(fired > 0, fires);
  }
  manager.Release();
  fired = 0;
  manager.Update();
  EXPECT_EQ(fired, 0);
}

// With a point width wider than the stretch, every path starts at the same place along the line.
TEST(FlotageIncident, APathAcrossALineStartsOnTheLineAndRunsAwayFromIt) {
  LoadTables();
  LevelEventData event;
  event.pathcs = CoordinateSystem::MapLine;
  event.linePos1 = {0, 5};
  event.linePos2 = {10, 5};
  event.biasDown = 1;
  event.biasUp = 1;
  event.pointWidth = 3;
  event.moveDistance = 4;
  const Incident::IncidentFactorTable table("77");
  FlotageIncident incident(event, table, {});
  const auto [start, end] = incident.GetMaplinePath();
  EXPECT_FLOAT_EQ(start.y, 5);
  EXPECT_FLOAT_EQ(start.x, 1);
  EXPECT_FLOAT_EQ(end.x, 1);
  // The path leaves the line at a right angle towards smaller y: 5 - 4 = 1, with x unchanged.
  EXPECT_FLOAT_EQ(end.y, 1);
}

}  // namespace
}  // namespace fern
