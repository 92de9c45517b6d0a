/*
 * Moves a vector along a curve that is laid out once, when the motion begins. Begin hands the
 * current value to Plan, and Show then asks PointAt for each eased progress. PathMotion builds
 * cubic arcs and a table of distances along them, while ShakeMotion builds a list of random stops
 * that starts and ends at the same place.
 */
#include "platform/motion/curve_motions.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "base/errors.h"
#include "base/lists.h"
#include "platform/app/random.h"

namespace fern::platform {

CurveMotion::CurveMotion(Delegate<Vec3()> getter, Action<Vec3> setter, float seconds, Ease defaultEase)
    : Motion(seconds, defaultEase), get(std::move(getter)), set(std::move(setter)) {}

void CurveMotion::Begin() { Plan(get()); }

void CurveMotion::Show(float progress, int laps) {
  // Each whole lap adds the way from start to end: on a path from 0 to 10, two laps add 20.
  // Progress is clamped below, so an ease that swings past 0 or 1 rests at the curve's end.
  const Vec3 lapsCovered = laps == 0 ? Vec3(0) : (PointAt(1) - PointAt(0)) * static_cast<float>(laps);
  set(PointAt(Clamp01(progress)) + lapsCovered);
}

PathMotion::PathMotion(Delegate<Vec3()> getter, Action<Vec3> setter, float seconds, std::vector<Vec3> wayPoints,
                       PathType pathType, int samplesPerArc)
    : CurveMotion(std::move(getter), std::move(setter), seconds, Ease::OutQuad),
      points(std::move(wayPoints)),
      type(pathType),
      resolution(std::max(samplesPerArc, 1)) {
  if (points.empty()) throw ArgumentError("a path needs a point");
  if (type == PathType::CubicBezier && points.size() % 3 != 0) throw ArgumentError("each arc needs three points");
}

// Appends to `arcs` without clearing them, so it relies on Begin running once per motion.
void PathMotion::Plan(Vec3 start) {
  std::vector<Vec3> stops = {start};
  for (const Vec3& point : points) stops.push_back(point);
  if (type == PathType::CubicBezier) {
    for (size_t i = 1; i < stops.size(); i += 3) {
      // Waypoints come in threes as end, first control, second control; each arc starts where the
      // previous one ended.
      arcs.push_back({arcs.empty() ? start : arcs.back().back(), stops[i + 1], stops[i + 2], stops[i]});
    }
  } else {
    AddArcsThrough(stops);
  }

  // Running length at each sample: 2 arcs at a resolution of 10 give 21 entries, the first being
  // 0.
  distances = {0};
  for (int step = 1; step <= Count(arcs) * resolution; ++step) {
    distances.push_back(distances.back() + glm::distance(Sample(step - 1.0f), Sample(static_cast<float>(step))));
  }
}

void PathMotion::AddArcsThrough(const std::vector<Vec3>& stops) {
  // Clamping repeats the first and last stop as their own missing neighbours.
  const auto stop = [&stops](int index) { return stops[Clamp(index, 0, Count(stops) - 1)]; };
  for (int i = 0; i + 1 < Count(stops); ++i) {
    const Vec3 straight = (stop(i + 1) - stop(i)) / 3.0f;
    // Controls at the thirds make a straight, even arc: from 0 to 3 they are 1 and 2. Otherwise
    // the arc arriving at a stop and the one leaving it use the same sixth, so the direction does
    // not break there.
    const Vec3 leaving = type == PathType::Linear ? straight : (stop(i + 1) - stop(i - 1)) / 6.0f;
    const Vec3 arriving = type == PathType::Linear ? straight : (stop(i + 2) - stop(i)) / 6.0f;
    arcs.push_back({stop(i), stop(i) + leaving, stop(i + 1) - arriving, stop(i + 1)});
  }
}

Vec3 PathMotion::Sample(float step) const {
  // The last step would give an index one past the end; the clamp turns it into t = 1 on the last
  // arc.
  const int index = std::min(ToInt(step) / resolution, Count(arcs) - 1);
  const Arc& arc = arcs[index];
  const float t = step / resolution - index;
  const float u = 1 - t;
  return arc[0] * (u * u * u) + arc[1] * (3 * u * u * t) + arc[2] * (3 * u * t * t) + arc[3] * (t * t * t);
}

Vec3 PathMotion::PointAt(float progress) const {
  const float distance = distances.back() * progress;
  // With distances 0, 1, 3 and progress 0.5, the distance 1.5 lies a quarter of the way from 1 to
  // 3, so step 1.25 is sampled. Taking the first greater entry also skips spans of zero length,
  // which could not be divided.
  const auto next = std::ranges::upper_bound(distances, distance);
  if (next == distances.end()) return arcs.back().back();
  const auto before = static_cast<float>(next - distances.begin() - 1);
  return Sample(before + InverseLerp(*(next - 1), *next, distance));
}

ShakeMotion::ShakeMotion(Delegate<Vec3()> getter, Action<Vec3> setter, float seconds, const Shake& settings)
    : CurveMotion(std::move(getter), std::move(setter), seconds, Ease::Linear), shake(settings) {}

void ShakeMotion::Plan(Vec3 start) {
  // A vibrato of 10 over 0.5 seconds gives 5 jolts between 6 stops, four of them random.
  const int jolts = std::max(ToInt(shake.vibrato * legSeconds), 2);
  float degrees = Random::Range(0.0f, 360.0f);
  stops = {start};
  for (int i = 0; i + 1 < jolts; ++i) {
    const float force = shake.fadeOut ? 1 - static_cast<float>(i) / jolts : 1;
    const float angle = degrees * kRadiansPerDegree;
    stops.push_back(start + Vec3(std::cos(angle), std::sin(angle), i % 2 == 0 ? 1 : -1) * shake.strength * force);
    // Turning by about half a circle throws each jolt to the other side of the start.
    degrees += 180 + Random::Range(-shake.randomness, shake.randomness);
  }
  stops.push_back(start);
}

Vec3 ShakeMotion::PointAt(float progress) const {
  if (progress >= 1) return stops.back();
  const float jolt = progress * (Count(stops) - 1);
  // Rounding just below 1 could reach the last stop, which has no successor.
  const int index = std::min(ToInt(jolt), Count(stops) - 2);
  const Vec3 point = Lerp(stops[index], stops[index + 1], jolt - index);
  return shake.snapping ? glm::round(point) : point;
}

}  // namespace fern::platform
