#pragma once

#include "base/object.h"

namespace fern {

class ICreatureVitality {
 public:
  virtual ~ICreatureVitality() = default;
};

// Which vitality row fits the population.
class CreatureVitality : public Object, public ICreatureVitality {
 public:
  void CacheConfig();
};

}  // namespace fern
