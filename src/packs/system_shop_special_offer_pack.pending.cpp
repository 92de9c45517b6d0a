#include "packs/system_shop_special_offer_pack.h"

namespace fern {

// This pack is not offered yet.
void SpecialOfferPackData::ListFields(FieldList& fields) { fields.Add("CurrentID", CurrentID); }
bool SystemShop_SpecialOfferPack::CheckSomeOneIsSpecialOfferPack(int) const { return false; }
void SystemShop_SpecialOfferPack::BuySpecialOfferOnePack(int) {}

}  // namespace fern
