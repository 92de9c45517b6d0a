#pragma once

#include "persistence/base_data.h"
#include "persistence/base_storage.h"

namespace fern {

// How many like creatures the population screen counts as a group that may merge.
enum class MergeCountTypeEnum { MERGE_THREE = 3, MERGE_FIVE = 5 };

class SettingData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int MergeNeedCount = static_cast<int>(MergeCountTypeEnum::MERGE_THREE);
};

// The settings that belong to the account rather than to the device.
class SettingProxy : public StorageOf<SettingData> {
 public:
  int GetMergeNeedCount() const { return data->MergeNeedCount; }
  // Announces a change; the value is saved with the other stores.
  void SetMergeNeedCount(MergeCountTypeEnum type);
  void SaveData() { SyncData(); }

 private:
  void FirstCreateData() override { data->MergeNeedCount = static_cast<int>(MergeCountTypeEnum::MERGE_THREE); }
};

}  // namespace fern
