/*
 * Stores shop goods that wait for their bubble to land, grouped into pending bubbles that are
 * found by instance id.
 */
#include "shop/shop_in_bubble_data.h"

#include <algorithm>

#include "shop/shop_bubble_data.h"
#include "specials/bubbles/bubble_item_data.h"

namespace fern {

void ShopBubbleItemData::ListFields(FieldList& fields) {
  fields.Add("_instanceId", _instanceId);
  fields.Add("_idList", _idList);
  fields.Add("_toLevelId", _toLevelId);
  fields.Add("_itemList", _itemList);
  fields.Add("_sourceType", _sourceType);
}

void ShopInBubbleData::ListFields(FieldList& fields) {
  fields.Add("_bubbleId", _bubbleId);
  fields.Add("_itemDataList", _itemDataList);
}

Ptr<ShopBubbleItemData> ShopInBubbleData::GetItem(int instanceId) const {
  const auto found = std::ranges::find_if(
      _itemDataList, [&](const Ptr<ShopBubbleItemData>& item) { return item->_instanceId == instanceId; });
  return found == _itemDataList.end() ? nullptr : *found;
}

// With 0, 1 and 3 pending this gives 2. An id is free again after RemoveItem, so it identifies a
// bubble only while that is pending.
int ShopInBubbleData::GetNewInstanceId() const {
  for (int id = 0;; ++id) {
    if (!GetItem(id)) return id;
  }
}

// An unknown instanceId is not adopted: the new bubble takes the smallest free id, so the caller
// has to use the returned one to add more goods to it.
int ShopInBubbleData::AddItem(int instanceId, const ShopBubbleData& record) {
  Ptr<ShopBubbleItemData> item = GetItem(instanceId);
  if (!item) {
    item = Make<ShopBubbleItemData>();
    // The id is chosen before the item joins the list, where its default 0 would count as taken.
    item->_instanceId = GetNewInstanceId();
    // The source comes from the first record; later goods in the same bubble do not change it.
    item->_sourceType = record.sourceType;
    _itemDataList.push_back(item);
  }
  auto goods = Make<BubbleItemStorageData>();
  goods->ID = record.id;
  goods->ItemType = record.itemType;
  goods->Count = record.count;
  goods->ToLevelID = record.toLevelId;
  item->_itemList.push_back(goods);
  return item->_instanceId;
}

void ShopInBubbleData::RemoveItem(int instanceId) {
  const auto found = std::ranges::find_if(
      _itemDataList, [&](const Ptr<ShopBubbleItemData>& item) { return item->_instanceId == instanceId; });
  if (found != _itemDataList.end()) _itemDataList.erase(found);
}

}  // namespace fern
