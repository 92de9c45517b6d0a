#pragma once

#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

// A home character in one map's save; kept with the save as it is read, though nothing of the game fills it.
class SummonerItemData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int storageSpriteID_Homeland = 0;
  int storageSpriteID_In_Level = 0;
  int levelId = 0;
  int tableId = 0;
  bool isRelation = false;
};

// The home characters summoned into one map.
class HomeLandSummonerData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  StorageList<Ptr<SummonerItemData>> summonerItemDataList;
};

}  // namespace fern
