#pragma once

#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

// The members of each merge chain, in the order in which they merge into one another.
class ChainRelation : public Object {
 public:
  // The one that the table cache holds.
  static const ChainRelation& Get();

  void CacheConfig();

  // The members' table ids; null for a chain that does not exist.
  const std::vector<int>* TryGetChain(int chainID) const { return chains.Find(chainID); }
  // The last and the first member, or -1.
  int GetMaxIDInChain(int chainID) const;
  int GetMinIDInChain(int chainID) const;
  int GetCountInChain(int chainID) const;

 private:
  // These only log.
  void CheckOrder() const;
  void CheckHasAllChainID() const;

  OrderedMap<int, std::vector<int>> chains;
};

}  // namespace fern
