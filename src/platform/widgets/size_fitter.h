#pragma once

#include "platform/widgets/widget.h"

namespace fern::platform {

enum class Fit { None, Width, Height, Both };
FERN_ENUM_NAMES(Fit, None, Width, Height, Both)

// Says on which axes its node is as large as its content. On the others the size stays as it is set, and a text wraps.
class SizeFitter : public Widget {
 public:
  bool Fits(Axis axis) const;
  void SetFits(Axis axis, bool fits);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  Fit fit = Fit::Both;
};

}  // namespace fern::platform
