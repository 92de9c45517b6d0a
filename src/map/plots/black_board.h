#pragma once

#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"

namespace fern {

class BlackBoardData : public BaseData {
 public:
  void ListFields(FieldList& fields) override { fields.Add("unlockeGroupIds", unlockeGroupIds); }

  StorageDictionary<int, StorageList<int>> unlockeGroupIds;  // by level
};

// Remembers which plots a map had open when it was left, for the modes that cannot read that map's save.
class BlackBoard : public StorageOf<BlackBoardData> {
 public:
  // Copies them from a level that is in memory.
  void SetUnockedGroupIds(int levelId);
  bool LevelGroupIdIsUnlicked(int levelId, int groupId) const;
};

}  // namespace fern
