#include "packs/system_shop_piggy_bank_pack.h"

namespace fern {

// This pack is not offered yet.
void PiggyBankPackData::ListFields(FieldList&) {}
int SystemShop_PiggyBankPack::PiggyBankPackSystemShopId() const { return -1; }
void SystemShop_PiggyBankPack::OnGiftBuySuccess() {}
void SystemShop_PiggyBankPack::StartRefreshPiggyGift(int) {}

}  // namespace fern
