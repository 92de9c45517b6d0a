#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "map/cell_state.h"

namespace fern {

class LevelPersistentController;

// Counts the cells and saved sprites of one map, open or not. Cells are listed in the asset's order.
class MapStatistics : public Object {
 public:
  explicit MapStatistics(LevelPersistentController& save);

  // Makes the two running counts exact.
  void OnParstData();
  void Unload();

  std::vector<Cell> GetCellsInState(CellState state) const { return GetCellsInStates({{state}}); }
  std::vector<Cell> GetCellsInStates(std::span<const CellState> states) const;
  std::vector<Cell> GetUnlockedCells() const;
  bool AnyNormalOrCuringState() const { return AnyState({{CellState::Normal, CellState::Curing}}); }
  bool AnyState(std::span<const CellState> states) const;
  // Whether a cell in the state passes the test: the cells are tried in the order of the list, up to the first that
  // does.
  bool AnyCellInState(CellState state, const std::function<bool(Cell)>& test) const;

  // The healthy cells without an article; 0 unless this map is open.
  int GetNoArticleCellCount() const;
  int GetUncuredCount() const { return CountCells({{CellState::Infected, CellState::Serious, CellState::Beleaguer}}); }
  int GetEmbedCount() const { return CountCells({{CellState::Embedded}}); }
  int trapped_space() const { return CountCells({{CellState::Beleaguer}}); }
  // The pollution left in infected cells.
  int GetCureAmount() const;
  int GetUnlockedIceGroupCount() const;

  // From the saved sprites: people, bubbles, the workers' stamina, and articles in a big bubble.
  int GetWorkerCount() const;
  int suspension() const;
  int workerenergy() const;
  int workerenergy_max() const;
  int newbubble() const;

  int normalCellCount = 0;
  int infectCellCount = 0;

 private:
  void OnCellStateChange(CellState current, CellState previous);
  int CountCells(std::span<const CellState> states) const;

  LevelPersistentController& dataController;
};

}  // namespace fern
