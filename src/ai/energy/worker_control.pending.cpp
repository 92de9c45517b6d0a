/*
 * Both counts read 0 here, whatever the stored data holds.
 */
#include "ai/energy/worker_control.h"

namespace fern {

int WorkerControl::MaxWorkerCount() const { return 0; }

int WorkerControl::CurWorkerCount() const { return 0; }

}  // namespace fern
