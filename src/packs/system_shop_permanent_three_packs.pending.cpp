/*
 * Answers for the permanent three packs when there is nothing to sell: no pack id is theirs, no
 * button or stamina pop-up shows, and a purchase or a layer's arrival changes nothing.
 */
#include "packs/system_shop_permanent_three_packs.h"

namespace fern {

// This pack is not offered yet.
void PermanentThreePacksData::ListFields(FieldList&) {}
bool SystemShop_PermanentThreePacks::CheckContainsGiftPackID(int) const { return false; }
void SystemShop_PermanentThreePacks::BuyPackOnceTime(int) {}
void SystemShop_PermanentThreePacks::OnReceiveUserRankMsg() {}
bool SystemShop_PermanentThreePacks::IsShowEntryButton(int, bool) const { return false; }
bool SystemShop_PermanentThreePacks::IsCouldCauseOfPhysicalPopUp() const { return false; }
void SystemShop_PermanentThreePacks::CauseOfPhysicalPopUpOnceTime() {}

}  // namespace fern
