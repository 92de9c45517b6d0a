#pragma once

#include "base/object.h"

namespace fern {

class ISubtabRelation {
 public:
  virtual ~ISubtabRelation() = default;
};

// The book's tabs and sub-tabs on each map.
class SubtabRelation : public Object, public ISubtabRelation {
 public:
  void CacheConfig();
};

}  // namespace fern
