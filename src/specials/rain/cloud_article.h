#pragma once

#include "sprites/special_article_sprite.h"

namespace fern {

// A rain cloud that drifts along its path and waters the ground under it.
class CloudArticle : public SpecialArticleSprite {};

}  // namespace fern
