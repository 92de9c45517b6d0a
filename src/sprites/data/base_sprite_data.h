#pragma once

#include "persistence/base_data.h"
#include "persistence/storage_vectors.h"

namespace fern {

// The saved state that every sprite has.
class BaseSpriteData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  Vec3 Position() const { return position.Value; }
  void SetPosition(Vec3 value) { position.Value = value; }

 private:
  StorageVector3 position;
};

}  // namespace fern
