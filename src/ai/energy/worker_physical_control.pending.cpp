#include "ai/energy/worker_physical_control.h"

namespace fern {

void WorkerPhysicalControl::CalculateWorkerPhysical() {}

int WorkerPhysicalControl::WorkerHypostheniaTimer() const { return 0; }

}  // namespace fern
