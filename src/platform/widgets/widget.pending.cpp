/*
 * Adds no component for a widget, and calls no node bare.
 */
#include "platform/widgets/widget.h"

namespace fern {

void platform::Widget::AddRequired(Node&) {}

bool platform::Widget::Bare() const { return false; }

}  // namespace fern
