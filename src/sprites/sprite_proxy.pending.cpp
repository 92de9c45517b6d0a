/*
 * Answers an id lookup with null and the article list with none.
 */
#include "sprites/sprite_proxy.h"

namespace fern {

Ptr<BaseSprite> SpriteProxy::GetSprite(int) const { return nullptr; }

std::vector<Ptr<NormalArticle>> SpriteProxy::GetAllNormalArticle() const { return {}; }

}  // namespace fern
