#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

// What one sort of collector likes: chains and articles with their weights, and the weights of all the others.
struct CollectTendencyItem {
  struct Chain {
    int ChainID = 0;
    int Weight = 0;
  };
  struct Article {
    int ArticleID = 0;
    int Weight = 0;
  };

  OrderedMap<int, Chain> Chains;
  OrderedMap<int, Article> Articles;
  int OtherChainsWeight = 0;
  int OtherArticleWeight = 0;
  std::string HeroCollectTendencyIcon;
  std::optional<std::string> ConfigName;  // a text key; none shows as "Random"
};

// What each hero likes to collect.
class CollectTendencyConfig : public Object {
 public:
  // Reads the packed file; throws for a damaged one.
  void LoadData(std::string_view bytes);
  // Null, with a log entry, for an id that has none.
  const CollectTendencyItem* GetItem(int configID) const;
  // None for an id that has none.
  std::optional<std::string> GetIcon(int configID) const;
  std::optional<std::string> GetConfigName(int configID) const;

 private:
  std::optional<OrderedMap<int, CollectTendencyItem>> data;  // none until a file has been read
};

}  // namespace fern
