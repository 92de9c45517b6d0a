#include <gtest/gtest.h>

#include <algorithm>

#include "ads_analytics/obtain_path.h"
#include "ai/energy/physical_proxy.h"
#include "ai/energy/worker_physical_control.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/player_data_helper.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

// Short waits, so that a few minutes of play show several: a level energy point every 40 s whatever is missing, a
// worker energy point every 30 s.
const MapSetup kShortWaits{.rows = {{"table_level_energy", "id,Time\n1,40\n2,40\n3,40\n4,40\n5,40\n6,40\n7,40\n8,40"},
                                    {"table_baseconfig", "id,Parameter1\n112,30"}}};

PhysicalProxy& Level() { return *GameServer::GetInstance().player->physical; }
WorkerPhysicalControl& Workers() { return *GameServer::GetInstance().player->workerPhysicalControl; }

// Each pool gains one point a wait while the game runs, and as many as fitted into a time away: never one twice.
TEST(EnergyInPlay, BothPoolsRecoverAPointAWaitInPlayAndAcrossTimeAway) {
  MapGame game(kShortWaits);
  // What is above the cap is spent first and never comes back.
  const int above = std::max(Level().Physical() - Level().GetMaxPhysicalUpperLimit(), 0);
  ASSERT_TRUE(Level().OperationCoin(above + 6, MonitorOperation::Minus, BI::ObtainPath::GM));
  ASSERT_TRUE(Workers().WorkerPhysicalOperation(6, MonitorOperation::Minus, BI::ObtainPath::GM));
  const int level = Level().Physical();
  const int workers = Workers()._WorkerPhysical();

  game.Wait(29);
  EXPECT_EQ(Workers()._WorkerPhysical(), workers);
  game.Wait(2);
  EXPECT_EQ(Workers()._WorkerPhysical(), workers + 1);
  game.Wait(10);
  EXPECT_EQ(Level().Physical(), level + 1);

  // Away for 100 s, 41 s after spending: the worker pool's points fall due at 60, 90 and 120 s, the level pool's at
  // 80 and 120 s.
  game.Away(100);
  game.Wait(0.5f);
  EXPECT_EQ(Workers()._WorkerPhysical(), workers + 4);
  EXPECT_EQ(Level().Physical(), level + 3);
  // The waits go on from where the time away left them: the next points are due at 150 and 160 s.
  game.Wait(8);
  EXPECT_EQ(Workers()._WorkerPhysical(), workers + 4);
  game.Wait(2);
  EXPECT_EQ(Workers()._WorkerPhysical(), workers + 5);
  EXPECT_EQ(Level().Physical(), level + 3);
  game.Wait(10);
  EXPECT_EQ(Level().Physical(), level + 4);
  EXPECT_EQ(Workers()._WorkerPhysical(), workers + 5);
}

}  // namespace
}  // namespace fern
