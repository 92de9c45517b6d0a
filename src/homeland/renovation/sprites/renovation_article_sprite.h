#pragma once

#include "homeland/renovation/sprites/abstract_renovation_sprite.h"
#include "sprites/data/base_sprite_data.h"

namespace fern {

// The saved state of a furnishing.
class RenovationArticleData : public BaseSpriteData {
 public:
  void ListFields(FieldList& fields) override;
  int PudeleId() const { return _pudeleId; }

  int _pudeleId = 0;  // the puddle it stands on
};

// A furnishing of the decoration scene.
class RenovationArticleSprite : public AbstractRenovationSprite {};

}  // namespace fern
