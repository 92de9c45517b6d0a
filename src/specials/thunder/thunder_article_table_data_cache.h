#pragma once

#include "base/object.h"

namespace fern {

class IThunderArticleTableDataCache {
 public:
  virtual ~IThunderArticleTableDataCache() = default;
};

// The parsed rows of thunder clouds.
class ThunderArticleTableDataCache : public Object, public IThunderArticleTableDataCache {};

}  // namespace fern
