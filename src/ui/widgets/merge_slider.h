#pragma once

#include "platform/widgets/slider.h"

namespace fern {

namespace platform {
class Text;
}

// A slider that writes its own progress: "3/7" when it has a total, or else a percentage.
class MergeSlider : public platform::Slider {
 public:
  void Describe(platform::Fields& fields) override;

  Ref<platform::Text> ProgressText;
  int TotleValue = 0;
  bool IsFloot = false;  // the percentage has a decimal

 protected:
  void Start() override;

 private:
  void OnValueChanged(float share);
};

}  // namespace fern
