#pragma once

#include "persistence/base_data.h"
#include "persistence/storage_vectors.h"

namespace fern {

// The saved state that every sprite has.
class BaseSpriteData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  void SetDataValue(int tableId, Vec3 where, bool isNewData);
  Vec3 Position() const { return position.Value; }
  void SetPosition(Vec3 value) { position.Value = value; }

  int ID = 0;                         // its row in the sprite table, and in that of its kind
  int StorageSpriteID = -1;           // an id that survives a restart, for those that have one
  bool IsNewData = true;              // no sprite has been made from it yet
  bool HasBornDropDetection = false;  // it owes a drop at the end of its birth

 private:
  StorageVector3 position;
};

}  // namespace fern
