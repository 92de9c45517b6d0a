#include "activitylevel/new_activity_task_control.h"

namespace fern {

// No activity has a task chain yet.
bool NewActivityTaskControl::IsHasTaskDatas(int) const { return false; }

}  // namespace fern
