#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

// Counts the live, usable sprites of the open map as they come and go, so that nobody has to walk the registry:
// GameServer's spriteStatisticsProxy, which is empty between maps.
class SpriteStatisticsProxy : public Object {
 public:
  // Counts by table id, in the chain's order; empty for an unknown chain.
  using ChainCounts = OrderedMap<int, int>;

  // Both send MSG_SPRITE_STATISTICS_CHANGED. A count of 0 is not reduced.
  void Add(int tableID);
  void Reduce(int tableID);

  // The bag is the pets' backpack.
  int GetValidCount(int tableID, bool includeBag = false) const;
  int GetArticleTypeCount(int64_t articleType) const;
  ChainCounts GetChainCount(int chainID) const;
  // -1 for a negative id.
  int GetChainTotalCount(int chainID) const;
  // What waits inside bubbles; this one does walk them.
  ChainCounts GetChainCountInBubble(int chainID) const;
  // The articles present that are marked for the choose-one-of-three chest, in the order in which they first came.
  std::vector<int> Get3Choice1SignArticleIDs() const;

 private:
  bool ReduceArticleType(int tableID, int64_t articleType);

  OrderedMap<int, int> validCountDic;
  std::unordered_map<int64_t, int> articleTypeCountDic;
};

}  // namespace fern
