#pragma once

#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The button of the special offer; it binds its own click.
class UISpecialOfferPackButtonControl : public UISystemShopButtonBaseControl {};

}  // namespace fern
