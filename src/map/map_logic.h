#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/event.h"
#include "base/geometry.h"
#include "map/cell_state.h"

namespace fern {

class BeleaguerLogic;
class CellProxy;
class EmbedLogic;
class GroupLogic;
class LevelConfig;
class LevelPersistentController;
class PreviewLogic;
struct MapData;
enum class GuideCellStatus;

// The open map's extent and cells, and the owner of its plots, inlays, previews and sieges.
class MapLogic : public Object {
 public:
  // Entering a map, in this order.
  void LoadFromConfiguration(const Ptr<LevelConfig>& level);
  void SetController(const Ptr<LevelPersistentController>& save);
  void UpdateGroup();
  void OnLoadLevel();
  void OnStartLevel();
  void Release();

  // Null for a coordinate that is not a cell of the map.
  CellProxy* GetCell(Cell cell) const;
  bool InArea(Cell cell) const { return GetCell(cell) != nullptr; }
  bool CanNotBeInfected(Cell cell) const;
  GuideCellStatus GetLayerStatus(Cell cell) const;

  // These walk the whole map, except for the count.
  std::vector<Cell> GetCellsInState(CellState state) const;
  std::vector<Cell> GetCellsInStates(std::span<const CellState> states) const;
  std::vector<Cell> GetUnlockedCells() const;
  bool AnyNormalOrCuringState() const;
  bool AnyState(std::span<const CellState> states) const;
  // Stops at the first cell in the state that passes the test.
  bool AnyCellInState(CellState state, const std::function<bool(Cell)>& test) const;
  int NormalCellCount() const;

  // How many square rings round a cell it takes to cover the map.
  int MaxRingCount(Cell center) const;
  // The cells that share an edge with a block, clockwise from the foot of its left side.
  static std::vector<Cell> GetNeighbors(RectInt block);

  // Opens a plot that is still locked, from its last cell to its first.
  void Unlock(int groupId);
  void AddOnCellUnlockListener(const Action<Cell>& listener) { onCellUnlock.Add(listener); }
  void RemoveOnCellUnlockListener(const Action<Cell>& listener) { onCellUnlock.Remove(listener); }

  // The extent. The highest coordinate belongs to it.
  Cell minCoordinate;
  Cell maxCoordinate;
  Cell size;
  RectInt bound;
  // Where the camera may centre, in the world.
  float top = 0;
  float bottom = 0;
  float left = 0;
  float right = 0;

  int guideLayerId = 0;  // the tutorial layer in force; 0 for none
  const MapData* config = nullptr;
  Ptr<LevelConfig> levelConfig;
  Ptr<LevelPersistentController> dataController;

  Ptr<GroupLogic> groupLogic;
  Ptr<EmbedLogic> embedLogic;
  Ptr<PreviewLogic> previewLogic;
  Ptr<BeleaguerLogic> beleaguerLogic;

 private:
  void LoadCameraBounds();

  Event<void(Cell)> onCellUnlock;
};

}  // namespace fern
