#pragma once

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class BaseSprite;
class BaseSpriteData;
class NormalArticleData;

// The sprite that a drop timer belongs to, looked up in the open map's registry when first needed.
class DropTimerOwner {
 public:
  explicit DropTimerOwner(int spriteId) : spriteId(spriteId) {}

  int SpriteId() const { return spriteId; }
  // Null while the registry does not know it.
  BaseSprite* Get() const;
  // Its timers stand still while it is missing, and while an article sits in a big bubble.
  bool EnableFrame() const;

 private:
  int spriteId;
  mutable Ref<BaseSprite> sprite;
  // Its record as an article's, cast once for as long as the sprite keeps that record: asked every frame.
  mutable Ptr<BaseSpriteData> castRecord;
  mutable const NormalArticleData* articleRecord = nullptr;
};

}  // namespace fern
