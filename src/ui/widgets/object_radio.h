#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fern {

namespace platform {
class Toggle;
}

class HUDSlider;

// Shows one node of a set by its index, such as the look of a widget for each of its stages; and drives the bars found
// in all of them together.
class ObjectRadio : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  int val() const { return _val; }
  // An index outside the set hides them all.
  void SetVal(int value);
  void SetSliderValue(float value);

  std::vector<Ref<platform::Node>> objs;

 private:
  void Awake() override { LoadSliders(); }
  void LoadSliders();

  int _val = 0;
  std::vector<Ref<HUDSlider>> sliders;
};

// Shows a set of nodes while its toggle is off, and hides them while it is on.
class ExtendedToggleOnValueChanged : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;
  void OnValueChangedFunc(bool active);

  Ref<platform::Toggle> toggle;  // its own node's when empty
  std::vector<Ref<platform::Node>> GameobjectsOfContraryToggle;

 private:
  void Awake() override;
};

}  // namespace fern
