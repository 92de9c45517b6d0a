#include "activitylevel/activity_worker_physical_control.h"

namespace fern {

void ActivityWorkerPhysicalControl::CalculateWorkerPhysical() {}

}  // namespace fern
