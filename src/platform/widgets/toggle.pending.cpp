/*
 * Gives Toggle hooks that ignore clicks, fields, enabling, disabling and changes of parent.
 */
#include "platform/widgets/toggle.h"

namespace fern {

void platform::Toggle::OnPointerClick(PointerEvent&) {}

void platform::Toggle::Describe(Fields&) {}

void platform::Toggle::OnFieldsSet() {}

void platform::Toggle::OnEnable() {}

void platform::Toggle::OnDisable() {}

void platform::Toggle::OnParentChanged() {}

}  // namespace fern
