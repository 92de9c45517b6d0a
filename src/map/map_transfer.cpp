/*
 * Forwards questions about the open map through Logic() to its MapLogic and keeps no state but the
 * map itself. Logic() follows the map pointer unchecked, so the object needs a map for its whole
 * life. The cell tests here add their own answers for coordinates off the map, and IsEmbeded
 * builds on them to check a whole footprint.
 */
#include "map/map_transfer.h"

#include "config/levels/level_config.h"
#include "level/level_persistent_controller.h"
#include "map/asset/level_configuration.h"
#include "map/cell_proxy.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/map_statistics.h"
#include "platform/draw/camera.h"

namespace fern {

int MapTransfer::LevelId() const { return Logic().levelConfig->levelId; }

MapLogic& MapTransfer::Logic() const { return *map->logic; }

Vec3 MapTransfer::ConvertScreenToWorld(Vec2 screen) {
  // The camera's depth is dropped, so the point lies on the plane z = 0.
  return {Vec2(platform::Camera::Main()->ScreenToWorldPoint({screen, 0})), 0};
}

bool MapTransfer::IsCellEmpty(Cell cell) const { return !Logic().InArea(cell) || IsState(cell, CellState::Null); }

bool MapTransfer::IsState(Cell cell, CellState state) const {
  const CellProxy* proxy = Logic().GetCell(cell);
  // Off the map this is false even for Null, whereas IsCellEmpty is true there.
  return proxy && proxy->State() == state;
}

bool MapTransfer::IsState(RectInt cells, CellState state) const {
  // A block without cells passes, as nothing in it can fail.
  for (const Cell cell : cells) {
    if (!IsState(cell, state)) return false;
  }
  return true;
}

bool MapTransfer::CanNotBeInfected(Cell cell) const { return Logic().CanNotBeInfected(cell); }

bool MapTransfer::IsEmbeded(RectInt footprint, int articleId) const {
  const auto waitsFor = [&](Cell cell, int id) {
    const CellProxy* proxy = Logic().GetCell(cell);
    // The state test comes first because it also proves the proxy is not null.
    return IsState(cell, CellState::Embedded) && proxy->config.embedArticleId == id && proxy->cure.Data() < 1;
  };
  for (const Cell cell : footprint) {
    // The footprint's lowest cell carries the article's id and the others carry 0. Article 7 on a
    // footprint 2 wide at (3, 4) needs 7 at (3, 4) and 0 at (4, 4), each embedded with a cure
    // below 1.
    if (cell != footprint.Min() && !waitsFor(cell, 0)) return false;
  }
  return waitsFor(footprint.Min(), articleId);
}

std::vector<Cell> MapTransfer::GetCellsInState(CellState state) const { return Logic().GetCellsInState(state); }

std::vector<Cell> MapTransfer::GetCellsInStates(std::span<const CellState> states) const {
  return Logic().GetCellsInStates(states);
}

std::vector<Cell> MapTransfer::GetUnlockedCells() const { return Logic().GetUnlockedCells(); }

bool MapTransfer::AnyCellInState(CellState state, const std::function<bool(Cell)>& test) const {
  return Logic().AnyCellInState(state, test);
}

// Reads the running total, so it costs no walk over the map.
int MapTransfer::InfectCellCount() const { return Logic().dataController->statistics->infectCellCount; }

const GuideLayer* MapTransfer::GetGuideLayer(int layerId) const { return Logic().levelConfig->guide.getLayer(layerId); }

GuideCellStatus MapTransfer::GetLayerStatus(Cell cell) const { return Logic().GetLayerStatus(cell); }

int MapTransfer::GuideLayerId() const { return Logic().guideLayerId; }

// GetLayerStatus answers for this layer from the next call on.
void MapTransfer::SetGuideLayerId(int layerId) { Logic().guideLayerId = layerId; }

}  // namespace fern
