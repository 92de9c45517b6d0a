/*
 * Gives Control's pointer, paint, field and disable overrides empty bodies, so that calling them
 * changes nothing.
 */
#include "platform/widgets/control.h"

namespace fern {

void platform::Control::OnPointerDown(PointerEvent&) {}

void platform::Control::OnPointerUp(PointerEvent&) {}

void platform::Control::Affect(PaintState&) const {}

void platform::Control::Describe(Fields&) {}

void platform::Control::OnDisable() {}

}  // namespace fern
