#pragma once

#include <cstdint>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

class BaseSprite;

// Behaviour that a sprite has for one of its type bits.
class ISpriteCategory : public Object {
 public:
  virtual void Init(BaseSprite& sprite) = 0;
};

// For a category that is ticked.
class ISpriteCategoryUpdate {
 public:
  virtual ~ISpriteCategoryUpdate() = default;

  virtual void OnUpdate(float dt) = 0;
  // Whether an update could still do anything. Once it could not, it never can again, and its sprite stops ticking it:
  // a large map's every article would otherwise fetch its categories each frame for nothing.
  virtual bool Owes() const = 0;
};

// Which category each type bit brings, for each base type.
class ConfigSpriteCategory {
 public:
  using Categories = OrderedMap<int64_t, Ptr<ISpriteCategory>>;

  // New, initialised categories by bit. Negative bits have none.
  static Categories GetCategory(BaseSprite& sprite, int64_t baseType, int64_t typeBits);
};

}  // namespace fern
