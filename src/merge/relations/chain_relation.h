#pragma once

#include "base/object.h"

namespace fern {

class IChainRelation {
 public:
  virtual ~IChainRelation() = default;
};

// The members of each merge chain.
class ChainRelation : public Object, public IChainRelation {
 public:
  void CacheConfig();
};

}  // namespace fern
