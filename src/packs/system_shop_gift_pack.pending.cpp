#include "packs/system_shop_gift_pack.h"

namespace fern {

// This pack is not offered yet.
void GiftPackData::ListFields(FieldList&) {}
void SystemShop_GiftPack::StartFunctionLogic() {}
void SystemShop_GiftPack::CloseSubSystemShop(int) {}

}  // namespace fern
