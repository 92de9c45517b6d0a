#include "packs/system_shop_buy_three_get_one_free_pack.h"

namespace fern {

// This pack is not offered yet.
void BuyThreeGetOneFreePackGroupData::ListFields(FieldList&) {}

}  // namespace fern
