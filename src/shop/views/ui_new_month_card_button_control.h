#pragma once

#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The new monthly card's button; it binds its own click.
class UINewMonthCardButtonControl : public UISystemShopButtonBaseControl {};

}  // namespace fern
