/*
 * Switches the nodes of a set so that just the one at the chosen index is active, and passes one
 * value to the sliders gathered from them.
 */
#include "ui/widgets/object_radio.h"

#include "hud/parts/hud_slider.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern {

void ObjectRadio::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("objs", objs);
  fields("_val", _val);
}

void ObjectRadio::SetVal(int value) {
  _val = value;
  for (size_t i = 0; i < objs.size(); ++i) {
    // An empty slot is skipped but keeps its index.
    if (objs[i]) objs[i]->SetActive(static_cast<int>(i) == value);
  }
}

// Runs at Awake, so nodes put into `objs` later do not have their sliders driven.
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

}  // namespace fern
