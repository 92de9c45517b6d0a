#include "activitylevel/activity_worker_physical_control.h"

namespace fern {

void ActivityWorkerPhysicalControl::CalculateWorkerPhysical() {}

bool ActivityWorkerPhysicalControl::ActivityWorkerPhysicalOperation(int, MonitorOperation, BI::ObtainPath) {
  return false;
}

void ActivityWorkerPhysicalControl::AddActivityWorkerPhysicalNotifyListen(const Action<int64_t, int>&) {}

void ActivityWorkerPhysicalControl::RemoveActivityWorkerPhysicalNotifyListen(const Action<int64_t, int>&) {}

}  // namespace fern
