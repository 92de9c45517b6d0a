#pragma once

#include <cstdint>

namespace fern {

// How a merge cloud shortens one timer of an article's function.
struct AdjustData {
  enum class AdjustMethod { None = -1, FixedValue = 1, CurValuePercentage };

  float AdjustValue(float srcValue) const {
    if (method == AdjustMethod::FixedValue) return srcValue - value;
    return method == AdjustMethod::CurValuePercentage ? (1 - value) * srcValue : 0;
  }

  int64_t functionType = 0;
  int index = -1;  // which of the function's timers; -1 when it has one
  AdjustMethod method = AdjustMethod::None;
  float value = 0;
};

}  // namespace fern
