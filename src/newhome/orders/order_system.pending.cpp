/*
 * Gives order-system methods inert bodies: the counts they return are 0, and Init, LoadArchive and
 * InitSystem change nothing.
 */
#include "newhome/orders/order_system.h"

namespace fern {

int OrderSystem::CookedCount() const { return 0; }

void OrderSystem::Init(const Ptr<NVSNode>&, std::string_view, bool) {}

void OrderSystem::LoadArchive() {}

int OrderSystem::GetFoodForBI(int) const { return 0; }

void OrderSystem::InitSystem() {}

OrderSystem::OrderState OrderSystem::UIOrderState() const { return OrderState::COMPLETE; }

}  // namespace fern
