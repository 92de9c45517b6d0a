/*
 * Answers each request to make a sprite with an empty pointer, building nothing.
 */
#include "sprites/sprite_factory.h"

namespace fern {

Ptr<BaseSprite> SpriteFactory::CreateSprite(int, int64_t, const Ptr<BaseSpriteData>&, bool,
                                            const Ptr<SpriteSequenceAniData>&) {
  return nullptr;
}

}  // namespace fern
