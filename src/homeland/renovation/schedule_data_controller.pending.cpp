/*
 * Answers stage id 0, whatever the saved data holds.
 */
#include "homeland/renovation/schedule_data_controller.h"

namespace fern {

int ScheduleDataController::CurrentSchedule() const { return 0; }

}  // namespace fern
