#pragma once

#include "base/enums.h"

namespace fern::platform {

// The curves along which motion speeds up and slows down.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce
};
FERN_ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
                OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
                OutBounce, InOutBounce)

// Makes the Back curves swing out by a tenth of the way.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The share of the way covered after the share `t` of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace fern::platform
