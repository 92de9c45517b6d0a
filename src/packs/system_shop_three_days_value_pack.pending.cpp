#include "packs/system_shop_three_days_value_pack.h"

namespace fern {

// This pack is not offered yet.
void ThreeDaysValuePackData::ListFields(FieldList&) {}
void SystemShop_ThreeDaysValuePack::CollectValuePack(int) {}
void SystemShop_ThreeDaysValuePack::OnRealTimeChanged() {}

}  // namespace fern
