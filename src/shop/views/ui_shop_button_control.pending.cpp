#include "shop/views/ui_shop_button_control.h"

namespace fern {

// The shop is closed: its button stays hidden and has no red point.
void UIShopButtonControl::RefreshShopButtonRedPoints() {}

}  // namespace fern
