#include "packs/ui_system_shop_control.h"

namespace fern {

// The activity shops do not sell yet, so they have no use for the layer.
void UISystemShopControl::SetActivityShopUserRank(int) {}

}  // namespace fern
