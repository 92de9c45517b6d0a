#pragma once

#include "platform/widgets/slider.h"

namespace fern::platform {

// A slider from 0 to 1 whose handle is as long as the share of a list that can be seen.
class ScrollBar : public Slider {
 public:
  float HandleSize() const { return handleSize; }
  void SetHandleSize(float share);

 private:
  float HandleShare() const override { return handleSize; }

  float handleSize = 0.2f;
};

}  // namespace fern::platform
