#pragma once

#include <array>
#include <vector>

#include "base/geometry.h"
#include "platform/motion/motion.h"
#include "platform/motion/tweens.h"

namespace fern::platform {

// Leads a vector along a curve that begins at the value which it has when the motion starts.
class CurveMotion : public Motion {
 public:
  CurveMotion(Delegate<Vec3()> getter, Action<Vec3> setter, float seconds, Ease defaultEase);

 protected:
  virtual void Plan(Vec3 start) = 0;
  virtual Vec3 PointAt(float progress) const = 0;

 private:
  void Begin() override;
  void Show(float progress, int laps) override;

  Delegate<Vec3()> get;
  Action<Vec3> set;
};

// Follows a path at even speed.
class PathMotion : public CurveMotion {
 public:
  // Throws ArgumentError when the points make no path of that type.
  PathMotion(Delegate<Vec3()> getter, Action<Vec3> setter, float seconds, std::vector<Vec3> wayPoints,
             PathType pathType, int samplesPerArc);

 private:
  using Arc = std::array<Vec3, 4>;  // start, two control points, end

  void Plan(Vec3 start) override;
  Vec3 PointAt(float progress) const override;
  void AddArcsThrough(const std::vector<Vec3>& stops);
  Vec3 Sample(float step) const;

  std::vector<Vec3> points;
  PathType type;
  int resolution;
  std::vector<Arc> arcs;
  std::vector<float> distances;  // from the start to each sample
};

// Jolts from one random spot to the next, and back to the start.
class ShakeMotion : public CurveMotion {
 public:
  ShakeMotion(Delegate<Vec3()> getter, Action<Vec3> setter, float seconds, const Shake& settings);

 private:
  void Plan(Vec3 start) override;
  Vec3 PointAt(float progress) const override;

  Shake shake;
  std::vector<Vec3> stops;
};

}  // namespace fern::platform
