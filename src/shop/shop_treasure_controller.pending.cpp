/*
 * Makes Release do nothing: subscriptions and a bound chest stay as they are.
 */
#include "shop/shop_treasure_controller.h"

namespace fern {

void ShopTreasureController::Release() {}

}  // namespace fern
