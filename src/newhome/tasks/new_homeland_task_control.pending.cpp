/*
 * Answers no task as arisen or special, whatever the id; a completion changes nothing.
 */
#include "newhome/tasks/new_homeland_task_control.h"

namespace fern {

bool NewHomelandTaskControl::TaskIsArise(int) const { return false; }

bool NewHomelandTaskControl::IsSpecialTask(int) const { return false; }

void NewHomelandTaskControl::OnNewHomeTaskComplete(int, int) {}

}  // namespace fern
