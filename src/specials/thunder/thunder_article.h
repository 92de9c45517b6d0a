#pragma once

#include "sprites/special_article_sprite.h"

namespace fern {

// Lightning that clings to a creature or an article and strikes what stands near it.
class ThunderArticle : public SpecialArticleSprite {};

}  // namespace fern
