#include "packs/system_shop_proxy.h"

namespace fern {

void SystemShop_GiftPack::StartFunctionLogic() {}

// No pack is ever triggered, so none shows.
void SystemShop_TriggerPack::StartShowingPackCD() {}

// No pack is sold yet, so none is ever bought.
void SystemShop_GiftPack::CloseSubSystemShop(int) {}
void SystemShop_TriggerPack::BuyTriggerPackOnceTime(int) {}
void SystemShop_ThreeDaysValuePack::CollectValuePack(int) {}
void SystemShop_EnergyPack::BuyOnceTime_EnergyPack() {}
bool SystemShop_PermanentThreePacks::CheckContainsGiftPackID(int) const { return false; }
void SystemShop_PermanentThreePacks::BuyPackOnceTime(int) {}
bool SystemShop_SpecialOfferPack::CheckSomeOneIsSpecialOfferPack(int) const { return false; }
void SystemShop_SpecialOfferPack::BuySpecialOfferOnePack(int) {}
int SystemShop_PiggyBankPack::PiggyBankPackSystemShopId() const { return -1; }
void SystemShop_PiggyBankPack::OnGiftBuySuccess() {}

}  // namespace fern
