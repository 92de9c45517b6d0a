#include "newhome/orders/order_system.h"

namespace fern {

int OrderSystem::CookedCount() const { return 0; }

}  // namespace fern
