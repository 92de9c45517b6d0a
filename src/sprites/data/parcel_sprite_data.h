#pragma once

#include "sprites/data/base_sprite_data.h"

namespace fern {

// One kind of article in the pets' backpack. It never becomes a sprite.
class ParcelSpriteData : public BaseSpriteData {
 public:
  void ListFields(FieldList& fields) override;

  int Count = 0;

 private:
  int tableId = 0;  // archives hold it, but the kind is in ID
};

}  // namespace fern
