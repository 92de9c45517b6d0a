/*
 * Holds the energy pack back for some days after it was refused or bought. Each event stamps its
 * own time into the proxy's data, and either cool-down still running is enough to block the offer.
 */
#include "packs/system_shop_energy_pack.h"

#include "config/base_config.h"
#include "core/time/time_helper.h"
#include "packs/system_shop_proxy.h"

namespace fern {
namespace {

// Without a cool-down set, the pack counts as cooling down and is never offered.
bool Cooling(int& seconds, const char* field, int64_t since) {
  // The reference writes the length back to its member, so a positive setting is read once: 3 days
  // become 259200 seconds.
  if (seconds < 1) seconds = BaseConfig(SystemShop_EnergyPack::ID).Int(field, 0) * 86400;
  if (seconds < 1) return true;
  // The cool-down is over at exactly the stamp plus its length.
  return TimeHelper::GetTimeStamp(false) < since + seconds;
}

}  // namespace

bool SystemShop_EnergyPack::IsInCDing() { return IsInRefuseCDing() || IsInBuyCDing(); }

bool SystemShop_EnergyPack::IsInRefuseCDing() {
  return Cooling(m_refuseCDSeconds, FIELD_REFUSE_CD_DAYS, proxy.Data().LastRefusedTime_EnergyPack);
}

bool SystemShop_EnergyPack::IsInBuyCDing() {
  return Cooling(m_buyCDSeconds, FIELD_BUY_CD_DAYS, proxy.Data().LastBuyTime_EnergyPack);
}

void SystemShop_EnergyPack::RefuseOnceTime_EnergyPack() {
  proxy.Data().LastRefusedTime_EnergyPack = TimeHelper::GetTimeStamp(false);
}

void SystemShop_EnergyPack::BuyOnceTime_EnergyPack() {
  proxy.Data().LastBuyTime_EnergyPack = TimeHelper::GetTimeStamp(false);
}

}  // namespace fern
