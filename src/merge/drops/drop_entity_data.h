#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace fern {

// One thing to be dropped on the map.
struct DropEntityData {
  DropEntityData() = default;
  DropEntityData(int spriteId, int64_t source, Cell position, int value, int targetCharacter)
      : sourceSpriteId(spriteId),
        sourceType(source),
        sourcePosition(position),
        variable(value),
        targetCharacterId(targetCharacter) {}

  void DropItem(int64_t itemType, int id, int count) {
    dropItemType = itemType;
    tableId = id;
    productCount = count;
  }

  int sourceSpriteId = 0;
  int64_t sourceType = 0;
  Cell sourcePosition{0};
  int variable = 0;  // a figure drop's amount
  int targetCharacterId = -1;
  int64_t dropItemType = -1;
  int tableId = -1;
  int productCount = 1;
};

}  // namespace fern
