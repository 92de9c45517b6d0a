#include "platform/widgets/toggle_group.h"

#include "platform/scene/fields.h"
#include "platform/widgets/toggle.h"

namespace fern::platform {

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& toggle : toggles) {
    if (toggle && toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SetAllOff(bool notify) { TurnOffAllBut(nullptr, notify); }

void ToggleGroup::Describe(Fields& fields) { fields("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::TurnOffAllBut(const Toggle* kept, bool notify) {
  for (const Ref<Toggle>& toggle : std::vector(toggles)) {
    if (!toggle || toggle == kept) continue;
    notify ? toggle->SetOn(false) : toggle->SetOnSilently(false);
  }
}

}  // namespace fern::platform
