#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "base/format.h"
#include "core/bus/message.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "map/cell_proxy.h"
#include "map/map_statistics.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "persistence/levels/level_cache_manager.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/safety/random_play.h"

namespace fern {
namespace {

// The free healthy cells, counted the slow way: every cell of the map looked at.
int CountByWalking(const LevelPersistentController& save) {
  const TreasureProxy& treasure = *GameServer::GetInstance().treasureProxy;
  int count = 0;
  for (const auto& [cell, proxy] : save.proxyDict) {
    count += proxy->State() == CellState::Normal && !treasure.GetNormalArticle(cell);
  }
  return count;
}

// The ground under and around articles changes too: a healthy cell is polluted, or a polluted one healed.
void ChangeGround(const LevelPersistentController& save, std::mt19937_64& random) {
  std::vector<Cell> healthy, polluted;
  for (const auto& [cell, proxy] : save.proxyDict) {
    if (proxy->State() == CellState::Normal) healthy.push_back(cell);
    if (proxy->State() == CellState::Infected) polluted.push_back(cell);
  }
  const bool pollute = polluted.empty() || (!healthy.empty() && random() % 2 == 0);
  const std::vector<Cell>& from = pollute ? healthy : polluted;
  if (from.empty()) return;
  const Cell cell = from[random() % from.size()];
  if (pollute) {
    Notify(MSG_CELL_DO_INFECT, cell, 40);
  } else {
    Notify(MSG_CELL_DO_CURE, cell);
  }
}

// Articles are born, die, move and merge, and the ground under them sickens and heals; the running count of free
// healthy cells stays what a walk over the map finds.
TEST(FreeCellCount, StaysWhatAWalkOverTheMapFinds) {
  constexpr uint64_t kSeed = 7;
  Playtest game({.seed = kSeed, .offline = true});
  game.Start();
  std::mt19937_64 random(kSeed);
  const Ptr<LevelPersistentController> save = GameServer::GetInstance().levelPersist->heroic();
  ASSERT_TRUE(save && save->statistics);
  const MapStatistics& statistics = *save->statistics;
  ASSERT_GT(CountByWalking(*save), 0);

  int articles = 0;
  for (int step = 0; step < 60; ++step) {
    if (step % 3 == 0) ChangeGround(*save, random);
    RandomPlay(game, random, 1);
    ASSERT_EQ(statistics.GetNoArticleCellCount(), CountByWalking(*save)) << Format("after step {0}", step);
    // What the deciders ask before sending anyone to collect: whether any healthy cell is free.
    const TreasureProxy& treasure = *GameServer::GetInstance().treasureProxy;
    ASSERT_EQ(statistics.AnyCellInState(CellState::Normal, [&](Cell cell) { return !treasure.TryGetNormalId(cell); }),
              CountByWalking(*save) > 0)
        << Format("after step {0}", step);
    ASSERT_FALSE(statistics.AnyCellInState(CellState::Normal, [](Cell) { return false; }));
    ASSERT_EQ(statistics.AnyCellInState(CellState::Infected, [](Cell) { return true; }),
              !statistics.GetCellsInState(CellState::Infected).empty());
    articles =
        std::max(articles, static_cast<int>(GameServer::GetInstance().spriteProxy->GetAllNormalArticle().size()));
  }
  EXPECT_GT(articles, 0);
}

}  // namespace
}  // namespace fern
