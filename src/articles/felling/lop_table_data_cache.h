#pragma once

#include "base/object.h"

namespace fern {

class ITableLopCache {
 public:
  virtual ~ITableLopCache() = default;
};

// The steps of each felling rule.
class LopTableDataCache : public Object, public ITableLopCache {
 public:
  void CacheConfig();
};

}  // namespace fern
