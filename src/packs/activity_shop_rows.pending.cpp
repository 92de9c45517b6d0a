#include "packs/activity_shop_rows.h"

namespace fern {

// No activity shop sells yet: nothing is counted.
void ActivityShop_DiscountShop::BuyOnceTime(int, int) {}
void ActivityShop_MysteryJar::BuyOnceTime(int, int) {}
void ActivityShop_SuperPointsPack::BuyOnceTime(int) {}
int ActivityShop_ActivityPhysicalShop::SystemShopID2ActivityID(int) { return -1; }
void ActivityShop_ActivityPhysicalShop::BuyOnceTime(int) {}

}  // namespace fern
