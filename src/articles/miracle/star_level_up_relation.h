#pragma once

#include "base/object.h"

namespace fern {

class IStarLevelUpRelation {
 public:
  virtual ~IStarLevelUpRelation() = default;
};

// The star levels of each level-up rule.
class StarLevelUpRelation : public Object, public IStarLevelUpRelation {
 public:
  void CacheConfig();
};

}  // namespace fern
