/*
 * Computes easing curves from one In formula per family. Eased splits the enum value into family
 * and side, and gets the Out and InOut forms by mirroring EaseIn.
 */
#include "platform/motion/ease.h"

#include <cmath>

#include "base/numbers.h"

namespace fern::platform {
namespace {

// Ease lists the families in this order, each as In, Out and InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

// Four parabolas that meet at height 1. In units of t * 2.75 the first reaches 1 at 1, and the
// second, centred on 1.5 with its low point at 0.75, gives 0.25 + 0.75 = 1 there too.
float BounceOut(float t) {
  constexpr float kGravity = 7.5625f;
  constexpr float kSpan = 2.75f;
  const auto hop = [t](float middle, float peak) {
    return kGravity * (t - middle / kSpan) * (t - middle / kSpan) + peak;
  };
  if (t < 1 / kSpan) return hop(0, 0);
  if (t < 2 / kSpan) return hop(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    // The bounce is written as its Out form, so In is the mirrored one.
    case Family::Bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
  // The ends are settled first because some formulas miss them: Expo gives about 0.001 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // OutQuad has index 4: 4 / 3 picks Quad and 4 % 3 picks Out. Reordering Ease, Family or Side
  // breaks this.
  const int index = ToNumber(ease) - ToNumber(Ease::InSine);
  const auto family = static_cast<Family>(index / kSides);
  const auto side = static_cast<Side>(index % kSides);
  if (side == Side::In) return EaseIn(family, t, overshoot);
  if (side == Side::Out) return 1 - EaseIn(family, 1 - t, overshoot);
  // Each half is a curve at half size: InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

}  // namespace fern::platform
