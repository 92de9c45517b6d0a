#pragma once

#include "articles/chests/na_treasure_drop_function.h"

namespace fern {

class NormalArticle;

// The chest that the shop puts on the map (its row's TagType is ARTICLE_TAG_SHOP_TREASURE).
class ShopTreasureFunction : public Object, public ITreasureFunction {
 public:
  explicit ShopTreasureFunction(NormalArticle& article);
  void OnUpdate(float dt) override;
};

}  // namespace fern
