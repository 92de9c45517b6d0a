#include "specials/drift_lane.h"

#include <algorithm>
#include <cmath>

#include "hud/hud_manager.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"

namespace fern {
namespace {

// What a balloon with its article takes of the map, in world units.
constexpr Vec2 kBalloonSize{1.9f, 3.1f};
constexpr float kBalloonSink = 0.02f;  // from its resting point down to the middle of what it draws
constexpr float kBalloonMargin = 4;    // pixels kept between it and a button
constexpr float kBalloonBob = 30;      // pixels, the dip it makes on coming to rest
constexpr float kBalloonSway = 0.02f;  // of the screen's height, up and down as it drifts
// Pixels between the heights a balloon may rest at: finer than the gaps between the buttons down the right that its
// drift may pass through.
constexpr float kStep = 4;

// How large a size in world units shows on the screen.
Vec2 PixelsOf(Vec2 world) {
  const platform::Camera& camera = *platform::Camera::Main();
  const Vec2 origin(camera.WorldToScreenPoint(Vec3(0)));
  return glm::abs(Vec2(camera.WorldToScreenPoint(Vec3(world, 0))) - origin);
}

}  // namespace

int DriftLane::Hidden(Vec2 from, Vec2 to, Vec2 size, std::span<const Rect> parts, const Rect& screen, int samples) {
  int hidden = 0;
  for (int i = 0; i < samples; ++i) {
    const float share = samples > 1 ? static_cast<float>(i) / static_cast<float>(samples - 1) : 0;
    const Vec2 middle = from + (to - from) * share;
    const Rect at{middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y};
    if (!screen.Overlaps(at)) continue;
    if (std::ranges::any_of(parts, [&](const Rect& part) { return part.Overlaps(at); })) ++hidden;
  }
  return hidden;
}

std::size_t DriftLane::Clearest(std::span<const int> hidden) {
  if (hidden.empty()) return 0;
  return static_cast<std::size_t>(std::ranges::min_element(hidden) - hidden.begin());
}

std::vector<float> DriftLane::NearestFirst(float at, float low, float high, float step) {
  std::vector<float> offsets;
  if (at >= low && at <= high) offsets.push_back(at);
  if (step <= 0) return offsets;
  for (int k = 1;; ++k) {
    const float below = at - step * static_cast<float>(k);
    const float above = at + step * static_cast<float>(k);
    if (below < low && above > high) break;
    if (below >= low) offsets.push_back(below);
    if (above <= high) offsets.push_back(above);
  }
  return offsets;
}

std::vector<Rect> DriftLane::ScreenParts() { return HUDManager::GetInstance().ScreenParts(); }

float DriftLane::BalloonRest(float x, float drawn, float low, float high) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!camera) return drawn;
  const std::vector<Rect> parts = ScreenParts();
  if (parts.empty()) return drawn;
  const Vec2 screen = platform::Screen::Size();
  // What a balloon with its article takes of the screen, and how far from its resting point that stands. It dips
  // once where it comes to rest, and sways a little either way as it drifts off: only the sway goes with it past the
  // buttons down the right, so that a gap between them that it fits through counts as clear.
  const Vec2 takes = PixelsOf(kBalloonSize) + Vec2(2 * kBalloonMargin);
  const Vec2 drifting = takes + Vec2(0, 2 * screen.y * kBalloonSway);
  const Vec2 dipping = takes + Vec2(0, 2 * kBalloonBob);
  const float above = -PixelsOf(Vec2(0, kBalloonSink)).y;
  const Rect seen{0, 0, screen.x, screen.y};
  const std::vector<float> heights = NearestFirst(drawn, low, high, kStep);
  // Hidden where it rests is as bad as hidden all the way.
  constexpr int kSamples = 48;
  std::vector<int> hidden;
  for (const float y : heights) {
    const Vec2 rest(x, y + above);
    hidden.push_back(Hidden(rest, rest, dipping, parts, seen, kSamples) +
                     Hidden(rest, {screen.x + drifting.x / 2, rest.y}, drifting, parts, seen));
  }
  return heights.empty() ? drawn : heights[Clearest(hidden)];
}

}  // namespace fern
