#pragma once

#include <cstdint>

#include "map/cell_model_data.h"
#include "persistence/base_data.h"
#include "persistence/storage_list.h"
#include "sprites/data/sprite_archive_data.h"

namespace fern {

class ActivityOrderConversionData;
class DropArchiveData;
class HeroInfoData;
class HomeLandSummonerData;
class ShopInBubbleData;
class StarRankStorageData;
class StorageRelationData;

// How often one incident has happened on one day.
class IncidentData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int incidentId = 0;
  int times = 0;
  int date = 0;  // local, as yyyymmdd
};

// The save of one map: the root of its archive table.
class LevelPersistentData : public BaseData {
 public:
  LevelPersistentData();
  void ListFields(FieldList& fields) override;

  // Today's count of an incident.
  int GetIncidentTimes(int incidentId) { return GetIncidentData(incidentId).times; }
  void AddIncidentTimes(int incidentId) { ++GetIncidentData(incidentId).times; }

  int levelId = 0;
  int score = 0;
  int64_t lastExitTimestamp = 0;  // Unix seconds of the last sync; 0 before the first
  StorageList<Ptr<CellModelData>> cellDatas;
  StorageList<int> unLockedGroups;  // in the order of opening
  StorageList<int> previewGroups;
  Ptr<SpriteArchiveData> spriteArchiveData;
  Ptr<HomeLandSummonerData> homelandSummonerData;
  Ptr<StorageRelationData> storageRelationData;
  Ptr<HeroInfoData> heroInfoData;
  Ptr<StarRankStorageData> starRankStorageData;
  StorageList<Ptr<IncidentData>> incidents;
  Ptr<ShopInBubbleData> shopInBubbleData;
  Ptr<DropArchiveData> dropArchiveData;
  int backpackGrid = 24;
  Ptr<ActivityOrderConversionData> activityOrderConversionData;

 private:
  IncidentData& GetIncidentData(int incidentId);
};

}  // namespace fern
