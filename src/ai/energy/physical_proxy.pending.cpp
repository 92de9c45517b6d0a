#include "ai/energy/physical_proxy.h"

namespace fern {

void PhysicalProxy::CalculatePhysical() {}

}  // namespace fern
