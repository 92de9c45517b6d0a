#include "packs/system_shop_energy_pack.h"

namespace fern {

// This pack is not offered yet.
void SystemShop_EnergyPack::BuyOnceTime_EnergyPack() {}
bool SystemShop_EnergyPack::IsInCDing() const { return true; }

}  // namespace fern
