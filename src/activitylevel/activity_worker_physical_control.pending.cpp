#include "activitylevel/activity_worker_physical_control.h"

namespace fern {

void ActivityWorkerPhysicalControl::CalculateWorkerPhysical() {}

int ActivityWorkerPhysicalControl::WorkerPhysical() const { return 0; }

int ActivityWorkerPhysicalControl::WorkerPhysicalUpperLimit() const { return 0; }

bool ActivityWorkerPhysicalControl::IsFixesCountDowning() const { return false; }

int64_t ActivityWorkerPhysicalControl::LastTimerKeepingStamp() const { return 0; }

int ActivityWorkerPhysicalControl::DefaultreplyWorkerPhysicalTimer() const { return 0; }

bool ActivityWorkerPhysicalControl::ActivityWorkerPhysicalOperation(int, MonitorOperation, BI::ObtainPath) {
  return false;
}

void ActivityWorkerPhysicalControl::AddActivityWorkerPhysicalNotifyListen(const Action<int64_t, int>&) {}

void ActivityWorkerPhysicalControl::RemoveActivityWorkerPhysicalNotifyListen(const Action<int64_t, int>&) {}

}  // namespace fern

namespace fern {

// The activity's stamina shop sells nothing for cash yet.
std::optional<ActivityWorkerPhysicalControl::PayTableData> ActivityWorkerPhysicalControl::GetPayTableData(
    std::string_view) const {
  return std::nullopt;
}

void ActivityWorkerPhysicalControl::OnPayTimesAdd() {}

}  // namespace fern
