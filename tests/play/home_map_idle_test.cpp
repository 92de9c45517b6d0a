// The new homeland left alone for two hours of game time while raccoon bandits roam it. Nothing cures the ground
// when nobody merges, so the bandits may foul every cell of it; a home map is not lost for that, and its save is
// never given up.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "cloudstore/tree/nvs_object_node.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/cell_proxy.h"
#include "map/cell_state.h"
#include "map/occupancy/treasure_proxy.h"
#include "persistence/storage_manager.h"
#include "platform/app/files.h"
#include "playtest/commands.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using platform::Files;

constexpr int kBandit = 40201;

// What the island holds: the currencies, the kinds of what stands on it, and how much of its ground is fouled.
std::string Island(Playtest& game) {
  std::vector<int> tables;
  for (const auto& sprite : nlohmann::json::parse(RunCommand(game, "show sprites"))) tables.push_back(sprite["table"]);
  std::ranges::sort(tables);
  int fouled = 0;
  for (int x = -15; x <= 15; ++x) {
    for (int y = -15; y <= 15; ++y) {
      const CellProxy* cell = GameServer::GetInstance().treasureProxy->GetModel(Cell(x, y));
      fouled += cell && cell->State() == CellState::Infected;
    }
  }
  return RunCommand(game, "show coins") + nlohmann::json(tables).dump() + " fouled " + std::to_string(fouled);
}

// The map's table in the archive, as the last save left it.
int SavedMapNodes() {
  StorageManager& storage = StorageManager::GetInstance();
  const Ptr<NVSObjectNode> map = storage.GetNode(storage.GetLevelTable(GameConstants::HeroicInstanceLevelID));
  return map ? map->Count() : 0;
}

TEST(HomeMapIdle, TwoHoursWithBanditsLeaveTheMapSavedAndTheSameAfterARestart) {
  const fs::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.Start();
    game.Put(kBandit, FreeRowStart(1));
    game.Put(kBandit, FreeRowStart(1));
    for (int quarter = 0; quarter < 8; ++quarter) {
      SCOPED_TRACE(quarter);
      game.Wait(15 * 60);
      EXPECT_EQ(nlohmann::json::parse(RunCommand(game, "show state"))["level"], GameConstants::HeroicInstanceLevelID);
      EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UILevelCompleteView)) << "the home map was lost";
      EXPECT_GT(SavedMapNodes(), 0) << "the map's save was given up";
    }
    StorageManager::GetInstance().SaveAll(false);
    Files::Write(folder / "island", Island(game));
    game.Quit();
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.Start();
    EXPECT_EQ(Island(game), platform::Files::Read(folder / "island").value_or(""));
    EXPECT_GT(SavedMapNodes(), 0);
    game.Quit();
  });
}

}  // namespace
}  // namespace fern
