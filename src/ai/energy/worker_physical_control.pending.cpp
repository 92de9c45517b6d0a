/*
 * Bodies without effect: an energy operation returns false, the energy and the shortage counter
 * read 0, and time away credits nothing. Neither kind of listener is added or removed, so no
 * callback is held here.
 */
#include "ai/energy/worker_physical_control.h"

namespace fern {

void WorkerPhysicalControl::CalculateWorkerPhysical() {}

int WorkerPhysicalControl::WorkerHypostheniaTimer() const { return 0; }

bool WorkerPhysicalControl::WorkerPhysicalOperation(int, MonitorOperation, BI::ObtainPath) { return false; }

void WorkerPhysicalControl::AddWorkerPhysicalNotifyListen(const Action<int64_t, int>&) {}

void WorkerPhysicalControl::RemoveWorkerPhysicalNotifyListen(const Action<int64_t, int>&) {}

void WorkerPhysicalControl::AddWorkerPhysicalEvolutionNotifyListen(const Action<int64_t, int, int>&) {}

void WorkerPhysicalControl::RemoveWorkerPhysicalEvolutionNotifyListen(const Action<int64_t, int, int>&) {}

int WorkerPhysicalControl::WorkerPhysical() const { return 0; }

}  // namespace fern
