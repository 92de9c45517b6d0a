#pragma once

#include "base/delegate.h"
#include "base/geometry.h"
#include "sprites/i_sprite.h"

namespace fern {

class RnSpriteSequenceAniData;

// A furnishing or a character of the decoration scene.
class AbstractRenovationSprite : public ISprite {
 public:
  virtual void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel);
  virtual void Destroy(bool isExitLevel);
  void SetBornData(const Ptr<RnSpriteSequenceAniData>& data);
  void AddDeadListener(const Action<bool>& listener);
  // The function bits of its row, which choose the sub-trees of its behaviour.
  int64_t AIFunction() const;
  // Where it stands in the scene.
  virtual Vec3 Position() const;
  virtual void SetPosition(Vec3 position);
};

}  // namespace fern
