#include "homeland/renovation/sprites/abstract_renovation_sprite.h"

namespace fern {

void AbstractRenovationSprite::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool) {
  id = spriteId;
  type = spriteType;
  baseSpriteData = data;
}

void AbstractRenovationSprite::Destroy(bool) {}

void AbstractRenovationSprite::SetBornData(const Ptr<RnSpriteSequenceAniData>&) {}

void AbstractRenovationSprite::AddDeadListener(const Action<bool>&) {}

int64_t AbstractRenovationSprite::AIFunction() const { return 0; }

}  // namespace fern
