#pragma once

#include <cstdint>

#include "base/object.h"

namespace fern {

// An ordinary article's table row, parsed.
class NormalArticleTableData : public Object {
 public:
  enum class CostType { None = -1, Free = 1, Gold = 2, Ore = 4, Diamond = 8, Dollar = 16, PlayAds = 32 };

  int64_t ArticleType = 0;
  int GoldLimit = 0;
  int OreUpperLimit = 0;
};

}  // namespace fern
