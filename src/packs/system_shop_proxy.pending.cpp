#include "packs/system_shop_proxy.h"

namespace fern {

void SystemShop_GiftPack::StartFunctionLogic() {}

// No pack is ever triggered, so none shows.
void SystemShop_TriggerPack::StartShowingPackCD() {}

}  // namespace fern
