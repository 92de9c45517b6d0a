#include "ui/widgets/object_radio.h"

#include "hud/parts/hud_slider.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/toggle.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

void ObjectRadio::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("objs", objs);
  fields("_val", _val);
}

void ObjectRadio::SetVal(int value) {
  _val = value;
  for (size_t i = 0; i < objs.size(); ++i) {
    if (objs[i]) objs[i]->SetActive(static_cast<int>(i) == value);
  }
}

void ObjectRadio::LoadSliders() {
  for (const Ref<platform::Node>& obj : objs) {
    if (!obj) continue;
    for (const Ref<HUDSlider>& slider : obj->GetComponentsInChildren<HUDSlider>(true)) sliders.push_back(slider);
  }
}

void ObjectRadio::SetSliderValue(float value) {
  for (const Ref<HUDSlider>& slider : sliders) {
    if (slider) slider->Value = value;
  }
}

void ExtendedToggleOnValueChanged::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("toggle", toggle);
  fields("GameobjectsOfContraryToggle", GameobjectsOfContraryToggle);
}

void ExtendedToggleOnValueChanged::Awake() {
  if (!toggle) toggle = GetNode().GetComponent<platform::Toggle>();
  if (toggle) toggle->onValueChanged.Add({this, &ExtendedToggleOnValueChanged::OnValueChangedFunc});
}

void ExtendedToggleOnValueChanged::OnValueChangedFunc(bool active) {
  for (const Ref<platform::Node>& node : GameobjectsOfContraryToggle) UICommonTools::SetActive(node, !active);
}

}  // namespace fern
