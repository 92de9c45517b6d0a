/*
 * Gives fixed answers for the shop control: the dial is closed, nothing is cooling or played, yet
 * all plays count as done, no pay data is offered, and the two update calls change nothing.
 */
#include "shop/worker_physical_shop_control.h"

namespace fern {

void WorkerPhysicalShopControl::UpdateCollingMsgNotStamp() {}

bool WorkerPhysicalShopControl::IsOpenDial() const { return false; }

bool WorkerPhysicalShopControl::IsCooling() const { return false; }

bool WorkerPhysicalShopControl::IsPlayed() const { return false; }

bool WorkerPhysicalShopControl::IsAllPlayed() const { return true; }

// The stamina shop sells nothing for cash yet.
std::optional<WorkerPhysicalShopControl::PayTableData> WorkerPhysicalShopControl::GetPayTableData(
    std::string_view) const {
  return std::nullopt;
}

void WorkerPhysicalShopControl::OnPayTimesAdd() {}

}  // namespace fern
