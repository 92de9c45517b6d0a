/*
 * Answers counts and searches over the cells in the controller's proxyDict. The Normal and
 * Infected totals are kept running: the constructor listens to each cell's state, OnParstData sets
 * the totals from a full count, and OnCellStateChange adjusts them from then on. Other queries
 * over cell states walk the dictionary on each call. The sprite figures are read from the saved
 * data.
 */
#include "map/map_statistics.h"

#include <algorithm>

#include "base/lists.h"
#include "config/levels/level_config.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "map/cell_proxy.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "sprites/data/sprite_archive_data.h"

namespace fern {

MapStatistics::MapStatistics(LevelPersistentController& save) : dataController(save) {
  // The cells must already be in proxyDict here, since one added later would not be listened to.
  // The totals stay 0 until OnParstData.
  for (const auto& [at, cell] : save.proxyDict)
    cell->state.AddValueEvolutionListenner({this, &MapStatistics::OnCellStateChange});
}

void MapStatistics::OnParstData() {
  // Assigns rather than adds, so it can be called again without counting twice.
  normalCellCount = CountCells({{CellState::Normal}});
  infectCellCount = CountCells({{CellState::Infected}});
}

void MapStatistics::Unload() {
  for (const auto& [at, cell] : dataController.proxyDict) {
    // Names the same object and method as the constructor did, so that no cell goes on calling
    // this object after it is gone.
    cell->state.RemoveValueEvolutionListenner({this, &MapStatistics::OnCellStateChange});
  }
}

void MapStatistics::OnCellStateChange(CellState current, CellState previous) {
  // Each comparison counts as 0 or 1. Infected to Normal adds one here and takes one from
  // infectCellCount; a change between two other states leaves both alone.
  normalCellCount += (current == CellState::Normal) - (previous == CellState::Normal);
  infectCellCount += (current == CellState::Infected) - (previous == CellState::Infected);
}

std::vector<Cell> MapStatistics::GetCellsInStates(std::span<const CellState> states) const {
  std::vector<Cell> cells;
  for (const auto& [at, cell] : dataController.proxyDict) {
    if (Contains(states, cell->State())) cells.push_back(at);
  }
  return cells;
}

std::vector<Cell> MapStatistics::GetUnlockedCells() const {
  using enum CellState;
  // Null and Locked are left out.
  return GetCellsInStates({{Normal, Infected, Embedded, Curing, Beleaguer, Serious}});
}

bool MapStatistics::AnyState(std::span<const CellState> states) const {
  return std::ranges::any_of(dataController.proxyDict,
                             [&](const auto& entry) { return Contains(states, entry.second->State()); });
}

bool MapStatistics::AnyCellInState(CellState state, const std::function<bool(Cell)>& test) const {
  // The state is compared first, so the test runs only on cells that are in it.
  return std::ranges::any_of(dataController.proxyDict,
                             [&](const auto& entry) { return entry.second->State() == state && test(entry.first); });
}

int MapStatistics::CountCells(std::span<const CellState> states) const { return Count(GetCellsInStates(states)); }

int MapStatistics::GetNoArticleCellCount() const {
  const GameServer& server = GameServer::GetInstance();
  // The article count belongs to the open map, so it may be subtracted only when that map is this
  // one.
  if (!server.treasureProxy || !server.mapProxy || server.mapProxy->LevelId() != dataController.lc->levelId) return 0;
  return normalCellCount - server.treasureProxy->HealthyCellsUnderArticles();
}

int MapStatistics::GetCureAmount() const {
  int amount = 0;
  for (const auto& [at, cell] : dataController.proxyDict) {
    // Sums values, not cells: two infected cells with 2 and 3 left give 5. Serious and besieged
    // cells add nothing.
    if (cell->State() == CellState::Infected) amount += cell->cure.Data();
  }
  return amount;
}

int MapStatistics::GetUnlockedIceGroupCount() const {
  // Without saved data no plot counts as unlocked.
  if (!dataController.data) return 0;
  constexpr int kIceCondition = 8;
  int count = 0;
  for (const int groupId : dataController.lc->unlock.condGroupMapUnlock.GetOr(kIceCondition))
    count += dataController.IsUnlocked(groupId);
  return count;
}

// This getter and the four below read the saved data directly, so it must be present.
int MapStatistics::GetWorkerCount() const { return dataController.data->spriteArchiveData->GetWorkerCount(); }
int MapStatistics::suspension() const { return dataController.data->spriteArchiveData->suspension(); }
int MapStatistics::workerenergy() const { return dataController.data->spriteArchiveData->workerenergy(); }
int MapStatistics::workerenergy_max() const { return dataController.data->spriteArchiveData->workerenergy_max(); }
int MapStatistics::newbubble() const { return dataController.data->spriteArchiveData->newbubble(); }

}  // namespace fern
