/*
 * Answers with constants and does nothing else: operations return false, the energy reads 0, and
 * listeners are neither added nor removed.
 */
#include "ai/energy/physical_proxy.h"

namespace fern {

void PhysicalProxy::CalculatePhysical() {}

bool PhysicalProxy::OperationCoin(int, MonitorOperation, BI::ObtainPath) { return false; }

void PhysicalProxy::Release() {}

void PhysicalProxy::AddPhysicalNotifyListen(const Action<int, int>&) {}

void PhysicalProxy::RemovePhysicalNotifyListen(const Action<int, int>&) {}

int PhysicalProxy::Physical() const { return 0; }

}  // namespace fern
