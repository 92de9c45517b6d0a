/*
 * Here the chest ignores its article, and updating it sends no countdown.
 */
#include "shop/shop_treasure_function.h"

namespace fern {

ShopTreasureFunction::ShopTreasureFunction(NormalArticle&) {}

void ShopTreasureFunction::OnUpdate(float) {}

}  // namespace fern
