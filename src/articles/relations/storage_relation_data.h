#pragma once

#include <cstdint>

#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

// One link between two sprites, by the ids that survive a restart.
class StorageRelationItemData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int type = 0;                 // the kind of link, as a STORAGE_ID_TYPE_ value
  int64_t activeStorageId = 0;  // the side that made it
  int64_t passiveStorageId = 0;
  int levelId = 0;  // the map on which it was made
};

// The lasting links between the sprites of one map.
class StorageRelationData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  StorageList<Ptr<StorageRelationItemData>> dataList;  // oldest first
  int version = 0;
};

}  // namespace fern
