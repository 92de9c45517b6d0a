#pragma once

#include "sprites/article_sprite.h"

namespace fern {

class NormalArticleData;
class NormalArticleTableData;

// An ordinary article on a map.
class NormalArticle : public ArticleSprite {
 public:
  Ptr<NormalArticleData> ArticleData;
  Ptr<NormalArticleTableData> TableData;
};

}  // namespace fern
