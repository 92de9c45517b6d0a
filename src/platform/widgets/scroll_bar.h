#pragma once

#include "platform/widgets/slider.h"

namespace fern::platform {

// A slider from 0 to 1 whose handle is as long as the share of a list that can be seen.
class ScrollBar : public Slider {
 public:
  float HandleSize() const { return handleSize; }
  // Also shows or hides the bar that hides while the whole list is seen.
  void SetHandleSize(float share);
  void Describe(Fields& fields) override;

  // The bar stands only while part of the list is out of sight, as the sign that it scrolls.
  bool hideWhenAllSeen = false;

 private:
  float HandleShare() const override { return handleSize; }

  float handleSize = 0.2f;
};

}  // namespace fern::platform
