#pragma once

#include <cstdint>

#include "sprites/data/base_sprite_data.h"

namespace fern {

struct DropEntityData;

// The saved state of a purple ball: the drop that made it, and whether it has been opened.
class PurpleBallSpriteData : public BaseSpriteData {
 public:
  void ListFields(FieldList& fields) override;

  void SetDropEntityData(const DropEntityData& drop);

  int64_t ItemType = 0;
  int TableId = 0;
  int ProductCount = 0;
  int ToLevelId = 0;
  int ActivityBuffId = 0;
  int ActivityId = 0;
  bool Used = false;
};

}  // namespace fern
