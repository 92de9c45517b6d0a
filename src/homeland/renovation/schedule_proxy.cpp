/*
 * Passes each call to the schedule it holds; without one, nothing happens.
 */
#include "homeland/renovation/schedule_proxy.h"

#include "homeland/renovation/schedule_controller.h"

namespace fern {

void ScheduleProxy::CancelStory() {
  if (schedule) schedule->CancelStory();
}

void ScheduleProxy::Release() {
  if (schedule) schedule->Release();
}

}  // namespace fern
