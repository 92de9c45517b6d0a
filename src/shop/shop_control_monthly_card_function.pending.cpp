#include "shop/shop_control_new.h"

namespace fern {

// The shop's monthly card is not sold yet: no card can be collected.
int ShopControl_MonthlyCardFunction::GetMonthlyCardCurrentCanCollectionTimes(int) { return 0; }

}  // namespace fern
