#include "shop/ui_shop_red_points_control.h"

namespace fern {

// The shop is closed: nothing in it is free.
bool UIShopRedPointsControl::FreeGoodsCanBeCollect(int) { return false; }

}  // namespace fern
