#pragma once

#include <cstdint>

#include "base/object.h"

namespace fern {

class AbstractRenovationSprite;
class BaseSpriteData;
class RnSpriteSequenceAniData;

// Makes the decoration scene's sprites and their records. Both are empty for a type that is neither a character nor a
// furnishing.
class SpriteCreate {
 public:
  static int64_t TypeOf(int tableId);
  static Ptr<BaseSpriteData> CreateSpriteData(int tableId, bool isNewSprite);
  static Ptr<AbstractRenovationSprite> CreateSprite(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                                    bool isInitLevel,
                                                    const Ptr<RnSpriteSequenceAniData>& borningAniData);
};

}  // namespace fern
