/*
 * Gives the controller's Update and Release bodies that do nothing.
 */
#include "shop/shop_bubble_controller.h"

namespace fern {

void ShopBubbleController::Update() {}
void ShopBubbleController::Release() {}

}  // namespace fern
