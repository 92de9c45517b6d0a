/*
 * Passes a tap on to the listeners with this node, ignoring the pointer's details.
 */
#include "ui/motion/ui_event_trigger.h"

#include "platform/scene/node.h"

namespace fern {

void UIEventTrigger::OnPointerClick(platform::PointerEvent&) { onClickListener(GetNode()); }

}  // namespace fern
