/*
 * Listens to a toggle from Awake on, and at each change sets the listed nodes active or inactive,
 * opposite to the toggle's new value.
 */
#include "ui/widgets/extended_toggle_on_value_changed.h"

#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/toggle.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

void ExtendedToggleOnValueChanged::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("toggle", toggle);
  fields("GameobjectsOfContraryToggle", GameobjectsOfContraryToggle);
}

void ExtendedToggleOnValueChanged::Awake() {
  // A toggle set in the template comes before the node's own. With neither, nothing is subscribed
  // and the nodes stay as they are.
  if (!toggle) toggle = GetNode().GetComponent<platform::Toggle>();
  if (toggle) toggle->onValueChanged.Add({this, &ExtendedToggleOnValueChanged::OnValueChangedFunc});
}

void ExtendedToggleOnValueChanged::OnValueChangedFunc(bool active) {
  for (const Ref<platform::Node>& node : GameobjectsOfContraryToggle) UICommonTools::SetActive(node, !active);
}

}  // namespace fern
