#pragma once

#include "map/cell_state.h"
#include "persistence/base_data.h"
#include "persistence/storage_vectors.h"

namespace fern {

// The saved state of one cell.
class CellModelData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  CellState state = CellState::Normal;
  StorageVector2Int coordinate;
  int cure = 0;       // the pollution that is left
  int totalCure = 0;  // all the pollution since the cell was last healthy
  bool cantBeInfected = false;
};

}  // namespace fern
