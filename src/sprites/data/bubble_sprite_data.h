#pragma once

#include <cstdint>

#include "persistence/storage_list.h"
#include "specials/bubbles/bubble_item_data.h"
#include "sprites/data/base_sprite_data.h"

namespace fern {

// The saved state of a bubble.
class BubbleSpriteData : public BaseSpriteData {
 public:
  void ListFields(FieldList& fields) override;

  // Also makes it a normal one.
  void SetDataValue(int tableId, Vec3 where, bool isNewData);
  void AddData(const Ptr<BubbleItemData>& item) { ItemDataList.push_back(item); }
  void ClearData() { ItemDataList.clear(); }

  StorageList<Ptr<BubbleItemData>> ItemDataList;
  bool IsDroped = false;    // it has let its contents go
  int DropId = -1;          // what it rolls, if anything
  bool Normal = false;      // false while it is stuck on ground that is not healthy
  bool IsCreate = false;    // false while it waits for the map to have fewer bubbles
  int64_t SourceType = 0;   // a SPRITE_SOURCE_ value
  int NumberGenerated = 0;  // which of the player's shop bubbles it is
  // It has been looked at under the island's buttons, once, and stands where that left it: older saves have none.
  bool OutFromUnderTheButtons = false;
};

}  // namespace fern
