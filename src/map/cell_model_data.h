#pragma once

#include "base/geometry.h"
#include "map/cell_state.h"
#include "persistence/base_data.h"
#include "persistence/storage_vectors.h"

namespace fern {

// One cell in a map's save.
class CellModelData : public BaseData {
 public:
  void ListFields(FieldList& fields) override {
    fields.Add("state", state);
    fields.Add("_coordinate", coordinate);
    fields.Add("cure", cure);
    fields.Add("totalCure", totalCure);
    fields.Add("cantBeInfected", cantBeInfected);
  }

  CellState state = CellState::Normal;
  StorageVector2Int coordinate;
  int cure = 0;       // the pollution that is left
  int totalCure = 0;  // all that it has received since it was last healthy
  bool cantBeInfected = false;
};

}  // namespace fern
