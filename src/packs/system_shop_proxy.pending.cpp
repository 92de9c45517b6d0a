#include "packs/system_shop_proxy.h"

namespace fern {

void SystemShop_GiftPack::StartFunctionLogic() {}

}  // namespace fern
