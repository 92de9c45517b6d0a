#pragma once

#include "base/object.h"

namespace fern {

class INATableDataCache {
 public:
  virtual ~INATableDataCache() = default;
};

// The parsed rows of ordinary articles.
class NATableDataCache : public Object, public INATableDataCache {};

}  // namespace fern
