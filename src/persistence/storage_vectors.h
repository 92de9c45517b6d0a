#pragma once

#include "base/geometry.h"
#include "persistence/base_data.h"

namespace fern {

// A vector saved component by component. Hold it by value: fields.Add("_position", position).
template <class Vector>
class StorageVector final : public BaseData {
 public:
  StorageVector() = default;
  StorageVector(Vector initial) : Value(initial) {}

  void ListFields(FieldList& fields) override {
    fields.Add("_x", Value.x);
    fields.Add("_y", Value.y);
    if constexpr (Vector::length() == 3) fields.Add("_z", Value.z);
  }

  Vector Value{0};
};

using StorageVector2 = StorageVector<Vec2>;
using StorageVector2Int = StorageVector<Cell>;
using StorageVector3 = StorageVector<Vec3>;
using StorageVector3Int = StorageVector<Cell3>;

}  // namespace fern
