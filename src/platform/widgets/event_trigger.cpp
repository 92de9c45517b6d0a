/*
 * Runs the callbacks whose entry matches the event's type, in entry order.
 */
#include "platform/widgets/event_trigger.h"

namespace fern::platform {

void EventTrigger::Fire(TriggerType type, PointerEvent& pointer) const {
  // The loop walks a copy, so a callback may add or remove entries without upsetting it; such a
  // change counts from the next event on.
  for (const Entry& entry : std::vector(entries)) {
    if (entry.type == type) entry.callback(pointer);
  }
}

}  // namespace fern::platform
