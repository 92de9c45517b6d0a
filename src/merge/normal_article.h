#pragma once

#include "base/object.h"

namespace fern {

class NormalArticleTableData;

// An ordinary article on a map.
class NormalArticle : public Object {
 public:
  bool MonitorDead() const;

  Ptr<NormalArticleTableData> TableData;
};

}  // namespace fern
