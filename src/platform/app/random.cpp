/*
 * Draws every number through `NextFraction`, which uses up scripted fractions first and then the
 * seeded engine. Until `Seed` is called the engine starts from the system's random device.
 */
#include "platform/app/random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

#include "base/numbers.h"

namespace fern::platform {
namespace {

struct Series {
  std::mt19937_64 engine{std::random_device()()};
  std::deque<float> scripted;
};

Series& Numbers() {
  static auto* series = new Series;
  return *series;
}

// From 0 to 1, both included. The standard distributions differ between libraries, so they are not used.
double NextFraction() {
  Series& series = Numbers();
  // The upper 32 bits are divided by their largest value, so exactly 1 can come up.
  if (series.scripted.empty()) return static_cast<double>(series.engine() >> 32) / UINT32_MAX;
  const float fraction = series.scripted.front();
  series.scripted.pop_front();
  return Clamp01(fraction);
}

}  // namespace

int Random::Range(int min, int max) {
  if (min == max) return min;
  // Widened first, because the distance between two ints can overflow an int.
  const int64_t span = std::abs(int64_t{max} - min);
  // Range(0, 10) at fraction 0.5 gives 5; at fraction 1 the product is 10, which is capped to 9 to
  // keep max out.
  const int64_t step = std::min(span - 1, static_cast<int64_t>(NextFraction() * static_cast<double>(span)));
  return static_cast<int>(min < max ? min + step : min - step);
}

float Random::Range(float min, float max) {
  return static_cast<float>(min + (static_cast<double>(max) - min) * NextFraction());
}

float Random::Value() { return static_cast<float>(NextFraction()); }

Vec2 Random::InsideUnitCircle() {
  const float angle = Value() * 2 * kPi;
  // The square root spreads points evenly over the area; a plain fraction would crowd them at the
  // centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

void Random::Seed(uint64_t seed) {
  Numbers().engine.seed(seed);
  Numbers().scripted.clear();
}

void Random::Script(const std::vector<float>& fractions) {
  Numbers().scripted.assign(fractions.begin(), fractions.end());
}

}  // namespace fern::platform
