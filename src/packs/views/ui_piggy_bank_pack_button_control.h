#pragma once

#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The piggy bank's button; it binds its own click.
class UIPiggyBankPackButtonControl : public UISystemShopButtonBaseControl {};

}  // namespace fern
