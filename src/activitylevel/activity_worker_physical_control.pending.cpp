#include "activitylevel/activity_worker_physical_control.h"

namespace fern {

// Cash purchases of activity stamina come with the activity stamina shop's table.
std::optional<ActivityWorkerPhysicalControl::PayTableData> ActivityWorkerPhysicalControl::GetPayTableData(
    std::string_view) const {
  return std::nullopt;
}

const WorkerPhysicalTableData_Pay* ActivityWorkerPhysicalControl::GetPayTableData() const { return nullptr; }

}  // namespace fern
