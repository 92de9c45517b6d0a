#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/object.h"
#include "core/change_user.h"
#include "map/cell_state.h"
#include "map/global_grid.h"

namespace fern {

class Map;
class MapLogic;
struct GuideLayer;
enum class GuideCellStatus;

// The service through which the game reaches the open map: GameServer's mapProxy, which is empty between maps. Every
// map lies on the global grid, whose conversions it shares.
class MapTransfer : public Object, public GlobalGrid, public IServiceHandler {
 public:
  explicit MapTransfer(const Ptr<Map>& openMap) : map(openMap) {}

  int LevelId() const;
  MapLogic& Logic() const;

  // Screen points are pixels from the bottom left.
  static Vec3 ConvertScreenToWorld(Vec2 screen);
  static Cell ConvertScreenToCell(Vec2 screen) { return ConvertWorldToCell(ConvertScreenToWorld(screen)); }

  // A coordinate that is not a cell of the map is empty, immune, and in no state.
  bool IsCellEmpty(Cell cell) const;
  bool IsState(Cell cell, CellState state) const;
  bool IsState(RectInt cells, CellState state) const;
  bool CanNotBeInfected(Cell cell) const;
  // Whether the article can be inlaid in exactly this footprint now.
  bool IsEmbeded(RectInt footprint, int articleId) const;

  // The lists walk the whole map.
  std::vector<Cell> GetCellsInState(CellState state) const;
  std::vector<Cell> GetCellsInStates(std::span<const CellState> states) const;
  std::vector<Cell> GetUnlockedCells() const;
  // Stops at the first cell in the state that passes the test.
  bool AnyCellInState(CellState state, const std::function<bool(Cell)>& test) const;
  int InfectCellCount() const;

  // The tutorial's layers. An unknown one is null, and restricts nothing.
  const GuideLayer* GetGuideLayer(int layerId) const;
  GuideCellStatus GetLayerStatus(Cell cell) const;
  int GuideLayerId() const;
  void SetGuideLayerId(int layerId);

  void ChangeUser() override {}

 private:
  Ptr<Map> map;
};

}  // namespace fern
