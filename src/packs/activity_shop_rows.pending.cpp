#include "packs/activity_shop_rows.h"

namespace fern {

// The super points pack does not sell yet: nothing is counted.
void ActivityShop_SuperPointsPack::BuyOnceTime(int) {}

}  // namespace fern
