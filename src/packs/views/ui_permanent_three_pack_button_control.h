#pragma once

#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// The button of the three packs that are always on offer; it binds its own click.
class UIPermanentThreePackButtonControl : public UISystemShopButtonBaseControl {};

}  // namespace fern
