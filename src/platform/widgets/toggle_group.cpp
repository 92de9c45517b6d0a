/*
 * Turns off the other toggles when one goes on.
 */
#include "platform/widgets/toggle_group.h"

#include "platform/scene/fields.h"
#include "platform/widgets/toggle.h"

namespace fern::platform {

void ToggleGroup::Describe(Fields& fields) { fields("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::TurnOffAllBut(const Toggle* kept, bool notify) {
  // Loops over a copy, because listeners may make toggles join or leave the group.
  for (const Ref<Toggle>& toggle : std::vector(toggles)) {
    if (!toggle || toggle == kept) continue;
    notify ? toggle->SetOn(false) : toggle->SetOnSilently(false);
  }
}

}  // namespace fern::platform
