/*
 * Sets up the logic of the open map and answers questions about its cells. LoadFromConfiguration
 * creates the helper logics and the extent, and SetController then hands the save to those that
 * need it. Cell lookups go to dataController and state queries to its statistics, so none of them
 * may run before SetController. Unlock carries an opened plot through the helpers, the save and
 * the listeners in a fixed order.
 */
#include "map/map_logic.h"

#include <algorithm>

#include "config/levels/level_config.h"
#include "level/level_persistent_controller.h"
#include "map/asset/level_configuration.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/healing/beleaguer_logic.h"
#include "map/inlays/embed_logic.h"
#include "map/map_statistics.h"
#include "map/plots/group_logic.h"
#include "map/plots/preview_logic.h"

namespace fern {

void MapLogic::LoadFromConfiguration(const Ptr<LevelConfig>& level) {
  levelConfig = level;
  // Points into the level's asset, so it is valid only as long as that asset lives.
  config = &level->levelAsset->map;
  size = {config->xSize, config->ySize};
  // Centres the map on the origin: a width of 10 runs from -5 to 4, because the highest coordinate
  // is included.
  minCoordinate = -size / 2;
  maxCoordinate = minCoordinate + size - 1;
  bound = RectInt::At(minCoordinate, size);
  LoadCameraBounds();

  groupLogic = Make<GroupLogic>();
  embedLogic = Make<EmbedLogic>();
  // Takes groupLogic, which therefore has to be created first.
  previewLogic = Make<PreviewLogic>(level, groupLogic);
  beleaguerLogic = Make<BeleaguerLogic>();
}

void MapLogic::LoadCameraBounds() {
  constexpr float kDefaultReach = 10;
  // A boundary of 0 means unset and takes the default, so an edge cannot be authored at exactly 0.
  // A minBoundary.y of 0 gives a bottom of -10, while -7 stays -7.
  const auto edge = [](float authored, float fallback) { return authored == 0 ? fallback : authored; };
  top = edge(config->maxBoundary.y, kDefaultReach);
  bottom = edge(config->minBoundary.y, -kDefaultReach);
  left = edge(config->minBoundary.x, -kDefaultReach);
  right = edge(config->maxBoundary.x, kDefaultReach);
}

void MapLogic::SetController(const Ptr<LevelPersistentController>& save) {
  dataController = save;
  groupLogic->SetController(save);
  embedLogic->SetController(save);
}

void MapLogic::UpdateGroup() {
  for (const CellData& cell : config->cells) {
    groupLogic->OnLoadCell(cell.groupId, cell.coordinate, GlobalGrid::ConvertCellToWorld(cell.coordinate));
  }
}

void MapLogic::OnLoadLevel() {
  embedLogic->OnLevelLoaded();
  dataController->OnLevelLoaded();
  previewLogic->OnLevelLoaded();
}

void MapLogic::OnStartLevel() {
  previewLogic->CheckPreview();
  groupLogic->OnStartLevel();
}

void MapLogic::Release() {
  // The checks let a map be released before it was loaded.
  if (groupLogic) groupLogic->Release();
  if (embedLogic) embedLogic->Release();
  if (previewLogic) previewLogic->Release();
}

CellProxy* MapLogic::GetCell(Cell cell) const { return dataController->FindCell(cell); }

bool MapLogic::CanNotBeInfected(Cell cell) const {
  const CellProxy* found = GetCell(cell);
  // A coordinate without a cell counts as immune, so callers need no check of their own for the
  // map's edge.
  return !found || found->CanNotBeInfected();
}

GuideCellStatus MapLogic::GetLayerStatus(Cell cell) const { return levelConfig->guide.GetStatus(guideLayerId, cell); }

std::vector<Cell> MapLogic::GetCellsInState(CellState state) const {
  return dataController->statistics->GetCellsInState(state);
}

std::vector<Cell> MapLogic::GetCellsInStates(std::span<const CellState> states) const {
  return dataController->statistics->GetCellsInStates(states);
}

std::vector<Cell> MapLogic::GetUnlockedCells() const { return dataController->statistics->GetUnlockedCells(); }

bool MapLogic::AnyNormalOrCuringState() const { return dataController->statistics->AnyNormalOrCuringState(); }

bool MapLogic::AnyState(std::span<const CellState> states) const {
  return dataController->statistics->AnyState(states);
}

bool MapLogic::AnyCellInState(CellState state, const std::function<bool(Cell)>& test) const {
  return dataController->statistics->AnyCellInState(state, test);
}

int MapLogic::NormalCellCount() const { return dataController->statistics->normalCellCount; }

int MapLogic::MaxRingCount(Cell center) const {
  // The distance to the farthest of the four edges. On a map from -5 to 4 both ways, the centre
  // (3, 0) has distances 8, 5, 1 and 4, so it takes 8 rings.
  return std::max(
      {center.x - minCoordinate.x, center.y - minCoordinate.y, maxCoordinate.x - center.x, maxCoordinate.y - center.y});
}

std::vector<Cell> MapLogic::GetNeighbors(RectInt block) {
  // The end is exclusive, so end.x and end.y are already the column and row just outside the
  // block. A block at (0, 0), 2 wide and 1 high, gives (-1, 0), (0, 1), (1, 1), (2, 0), (1, -1),
  // (0, -1). Corners are left out, and cells off the map are not filtered.
  const Cell end = block.Max();
  std::vector<Cell> cells;
  for (int y = block.y; y < end.y; ++y) cells.emplace_back(block.x - 1, y);
  for (int x = block.x; x < end.x; ++x) cells.emplace_back(x, end.y);
  for (int y = end.y - 1; y >= block.y; --y) cells.emplace_back(end.x, y);
  for (int x = end.x - 1; x >= block.x; --x) cells.emplace_back(x, block.y - 1);
  return cells;
}

void MapLogic::Unlock(int groupId) {
  // The plot and preview logic hear of the whole plot before its first cell opens.
  groupLogic->OnUnlock(groupId);
  previewLogic->OnUnlock(groupId);
  const std::vector<Cell>& cells = levelConfig->group.GetCoordinate(groupId);
  for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
    // The save goes first, so listeners run after it has handled the cell, but before the inlay
    // logic has.
    dataController->OnCellUnlock(*cell);
    onCellUnlock(*cell);
    embedLogic->OnCellUnlock(*cell);
  }
}

}  // namespace fern
