#pragma once

#include <cstdint>

#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

struct DropEntityData;

// One rolled drop that has not been handed out yet.
class DropArchiveItem : public BaseData {
 public:
  DropArchiveItem() = default;
  explicit DropArchiveItem(const DropEntityData& data);

  void ListFields(FieldList& fields) override;
  // The record again, without a source sprite or position.
  DropEntityData ArchiveToDropEntity() const;

  int64_t SourceType = 0;
  int Variable = 0;
  int64_t DropItemType = 0;
  int TableId = 0;
  int DropPlaceType = 0;
  int ArticleState = 0;
  int ProductCount = 0;
  int BubbleId = 0;
  int BubbleBigId = 0;
  int Drop_tableId = 0;
  float Probaility = 0;
  int ToLevelId = 0;
  int ActivityBuffId = 0;
  int ActivityId = 0;
  int Respositories = 0;
  int64_t DeathCountDown = 0;
};

// What is left of one roll that one function of one sprite made.
class DropInfoData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int64_t StorageSpriteID = 0;
  int64_t FunctionType = 0;
  int DropId = 0;
  int CallDropTimes = 0;                       // releases asked for
  int NumberOfDrops = 0;                       // records released
  StorageList<Ptr<DropArchiveItem>> ItemList;  // the first goes first
};

// The pending drops in one map's save.
class DropArchiveData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  Ptr<DropInfoData> GetInfoData(int storageSpriteID, int64_t functionType, int dropId) const;
  void AddInfoData(const Ptr<DropInfoData>& info) { dataList.push_back(info); }
  void RemoveInfoData(int storageSpriteID);

 private:
  StorageList<Ptr<DropInfoData>> dataList;
};

}  // namespace fern
