/*
 * Turns rolled drops into a form that a map's save can hold, and back again. A DropArchiveItem
 * copies a record's fields when it is built and returns them through ArchiveToDropEntity, while
 * ListFields names them for storage. The items wait in a DropInfoData, which DropArchiveData finds
 * by sprite, function and drop id together but removes by sprite alone.
 */
#include "merge/drops/pending/drop_archive_data.h"

#include "base/enums.h"
#include "base/parse.h"
#include "merge/drops/drop_entity_data.h"

namespace fern {

// A drop_tableId that does not parse as a number is kept as 0, so that record comes back with "0"
// in place of its old text.
DropArchiveItem::DropArchiveItem(const DropEntityData& data)
    : SourceType(data.sourceType),
      Variable(data.variable),
      DropItemType(data.dropItemType),
      TableId(data.tableId),
      DropPlaceType(ToNumber(data.dropPlaceType)),
      ArticleState(data.articleState),
      ProductCount(data.productCount),
      BubbleId(data.bubbleId),
      BubbleBigId(data.bubbleBigId),
      Drop_tableId(TryParseInt(data.drop_tableId).value_or(0)),
      Probaility(data.probaility),
      ToLevelId(data.toLevelId),
      ActivityBuffId(data.activityBuffId),
      ActivityId(data.activityId),
      Respositories(data.respositories),
      DeathCountDown(data.deathCountDown) {}

// A new field needs a line here, in the constructor and in ArchiveToDropEntity, or it is lost on
// the way through the archive.
void DropArchiveItem::ListFields(FieldList& fields) {
  fields.Add("sourceType", SourceType);
  fields.Add("variable", Variable);
  fields.Add("dropItemType", DropItemType);
  fields.Add("tableId", TableId);
  fields.Add("dropPlaceType", DropPlaceType);
  fields.Add("articleState", ArticleState);
  fields.Add("productCount", ProductCount);
  fields.Add("bubbleId", BubbleId);
  fields.Add("bubbleBigId", BubbleBigId);
  fields.Add("drop_tableId", Drop_tableId);
  fields.Add("probaility", Probaility);
  fields.Add("toLevelId", ToLevelId);
  fields.Add("activityBuffId", ActivityBuffId);
  fields.Add("activityId", ActivityId);
  fields.Add("respositories", Respositories);
  fields.Add("deathCountDown", DeathCountDown);
}

DropEntityData DropArchiveItem::ArchiveToDropEntity() const {
  // Sprite and cell stay blank here; DropFrom fills in the live ones before the record is used.
  DropEntityData data(0, SourceType, Cell(0), Variable, 0);
  data.DropItem(DropItemType, TableId, ProductCount);
  data.DropState(static_cast<fern::DropPlaceType>(DropPlaceType), ArticleState);
  data.bubbleId = BubbleId;
  data.bubbleBigId = BubbleBigId;
  data.bubbleBollId = 0;
  data.drop_tableId = std::to_string(Drop_tableId);
  data.probaility = Probaility;
  data.toLevelId = ToLevelId;
  data.activityBuffId = ActivityBuffId;
  data.activityId = ActivityId;
  data.respositories = Respositories;
  data.deathCountDown = DeathCountDown;
  return data;
}

void DropInfoData::ListFields(FieldList& fields) {
  fields.Add("storageSpriteID", StorageSpriteID);
  fields.Add("functionType", FunctionType);
  fields.Add("dropId", DropId);
  fields.Add("callDropTimes", CallDropTimes);
  fields.Add("numberOfDrops", NumberOfDrops);
  fields.Add("itemList", ItemList);
}

void DropArchiveData::ListFields(FieldList& fields) { fields.Add("dataList", dataList); }

// The first entry that matches all three keys, or null. It is shared with the list, so changing it
// changes the archive.
Ptr<DropInfoData> DropArchiveData::GetInfoData(int storageSpriteID, int64_t functionType, int dropId) const {
  for (const Ptr<DropInfoData>& info : dataList) {
    if (info->StorageSpriteID == storageSpriteID && info->FunctionType == functionType && info->DropId == dropId) {
      return info;
    }
  }
  return nullptr;
}

void DropArchiveData::RemoveInfoData(int storageSpriteID) {
  std::erase_if(dataList, [&](const Ptr<DropInfoData>& info) { return info->StorageSpriteID == storageSpriteID; });
}

}  // namespace fern
