#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fern {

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

}  // namespace fern
