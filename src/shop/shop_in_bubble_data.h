#pragma once

#include <cstdint>

#include "persistence/base_data.h"
#include "persistence/storage_list.h"
#include "specials/bubbles/bubble_item_data.h"

namespace fern {

struct ShopBubbleData;

// One shop bubble whose goods have not reached the map yet.
class ShopBubbleItemData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int _instanceId = 0;
  StorageList<int> _idList;  // single goods, with _toLevelId beside them
  StorageList<int> _toLevelId;
  StorageList<Ptr<BubbleItemStorageData>> _itemList;
  int64_t _sourceType = 0;
};

// The shop's bubbles on one map: goods that were handed out and are held in the map's save until their bubble lands.
class ShopInBubbleData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  Ptr<ShopBubbleItemData> GetItem(int instanceId) const;
  // The smallest id that no pending bubble has.
  int GetNewInstanceId() const;
  // Records one goods in the pending bubble of that id, made when there is none; gives the bubble's id.
  int AddItem(int instanceId, const ShopBubbleData& record);
  void RemoveItem(int instanceId);

  int _bubbleId = 0;
  StorageList<Ptr<ShopBubbleItemData>> _itemDataList;
};

}  // namespace fern
