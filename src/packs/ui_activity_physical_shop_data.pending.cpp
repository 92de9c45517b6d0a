#include "packs/ui_activity_physical_shop_data.h"

namespace fern {

// No activity sells stamina yet.
void UIActivityPhysicalShopData::Init() {}
void UIActivityPhysicalShopData::SetUserRank(int) {}

}  // namespace fern
