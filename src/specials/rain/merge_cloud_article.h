#pragma once

#include "sprites/special_article_sprite.h"

namespace fern {

// A cloud that a merge brings, and that rains what it carries.
class MergeCloudArticle : public SpecialArticleSprite {};

}  // namespace fern
