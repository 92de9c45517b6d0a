/*
 * Flips a switch on a click and shows its state through two marks. An enabled toggle joins its
 * group, and turning on makes that group turn off the others before this toggle's own actions and
 * event run.
 */
#include "platform/widgets/toggle.h"

#include "platform/scene/fields.h"
#include "platform/widgets/toggle_group.h"

namespace fern::platform {

Ref<ToggleGroup> Toggle::Group() const { return group ? group : GetNode().GetComponentInParent<ToggleGroup>(); }

void Toggle::OnPointerClick(PointerEvent&) {
  // In such a group a click on the toggle that is on does nothing, and isn't reported as refused.
  const bool mustStayOn = isOn && joined && joined->Enabled() && !joined->allowSwitchOff;
  if (!IsUsable()) return onClickRefused();
  if (!mustStayOn) SetOn(!isOn);
}

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("isOn", isOn);
  fields("onMark", onMark);
  fields("offMark", offMark);
  fields("group", group);
  fields("whenOn", whenOn);
  fields("whenOff", whenOff);
}

void Toggle::OnFieldsSet() { ShowState(); }

void Toggle::OnEnable() { JoinGroup(); }

void Toggle::OnDisable() {
  Control::OnDisable();
  LeaveGroup();
}

void Toggle::OnParentChanged() { JoinGroup(); }

void Toggle::Set(bool value, bool notify) {
  if (value == isOn) return;
  // Set before the group is called, so that listeners of the others already see this one on.
  isOn = value;
  ShowState();
  if (isOn && joined && joined->Enabled()) joined->TurnOffAllBut(this, notify);
  if (!notify) return;
  (value ? whenOn : whenOff).Run(GetNode());
  onValueChanged(value);
}

void Toggle::ShowState() {
  if (onMark) onMark->SetActive(isOn);
  if (offMark) offMark->SetActive(!isOn);
}

void Toggle::JoinGroup() {
  if (!IsActiveAndEnabled() || Group() == joined) return;
  LeaveGroup();
  joined = Group();
  if (!joined) return;
  joined->toggles.emplace_back(this);
  // A toggle that joins while on wins over those already there.
  if (isOn && joined->Enabled()) joined->TurnOffAllBut(this, true);
}

void Toggle::LeaveGroup() {
  if (joined) std::erase(joined->toggles, this);
  joined = nullptr;
}

}  // namespace fern::platform
