#pragma once

#include <cstdint>

#include "base/object.h"

namespace fern {

// An ordinary article's table row, parsed.
class NormalArticleTableData : public Object {
 public:
  int64_t ArticleType = 0;
  int GoldLimit = 0;
  int OreUpperLimit = 0;
};

}  // namespace fern
