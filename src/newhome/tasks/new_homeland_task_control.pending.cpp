#include "newhome/tasks/new_homeland_task_control.h"

namespace fern {

bool NewHomelandTaskControl::TaskIsArise(int) const { return false; }

}  // namespace fern
