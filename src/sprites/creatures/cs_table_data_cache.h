#pragma once

#include "base/object.h"

namespace fern {

class ICSTableDataCache {
 public:
  virtual ~ICSTableDataCache() = default;
};

// The parsed rows of creatures.
class CSTableDataCache : public Object, public ICSTableDataCache {};

}  // namespace fern
