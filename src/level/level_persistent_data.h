#pragma once

#include "map/cell_model_data.h"
#include "persistence/base_data.h"
#include "persistence/storage_list.h"
#include "sprites/data/sprite_archive_data.h"

namespace fern {

// The save of one map.
class LevelPersistentData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  StorageList<Ptr<CellModelData>> cellDatas;
  Ptr<SpriteArchiveData> spriteArchiveData = Make<SpriteArchiveData>();
};

}  // namespace fern
