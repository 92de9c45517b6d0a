#pragma once

#include <cstdint>

#include "base/object.h"

namespace fern {

class BaseSprite;
class BaseSpriteData;
class SpriteSequenceAniData;

// Makes the sprite class that belongs to a record's base type.
class SpriteFactory {
 public:
  // Empty, with the record untouched, for a type that has no class.
  static Ptr<BaseSprite> CreateSprite(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel,
                                      const Ptr<SpriteSequenceAniData>& borningAniData);
};

}  // namespace fern
