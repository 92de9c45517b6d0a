/*
 * Narrows doubles to integers through Saturate, after any rounding, so that no out-of-range value
 * reaches the cast.
 */
#include "base/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fern {
namespace {

template <class Integer>
Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  // NaN fails both comparisons below and would otherwise reach the cast, which is undefined for
  // it.
  if (std::isnan(value)) return 0;
  // For int64_t the limit rounds up to 2^63 as a double, so equality must saturate too.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

}  // namespace

int ToInt(double value) { return Saturate<int>(value); }
int64_t ToLong(double value) { return Saturate<int64_t>(value); }
int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }
int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

}  // namespace fern
