#pragma once

#include "base/object.h"

namespace fern {

class NormalArticleData;
class NormalArticleTableData;

// An ordinary article on a map.
class NormalArticle : public Object {
 public:
  bool MonitorDead() const;

  Ptr<NormalArticleData> ArticleData;
  Ptr<NormalArticleTableData> TableData;
};

}  // namespace fern
