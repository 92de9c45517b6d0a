#pragma once

#include <vector>

#include "base/geometry.h"
#include "platform/motion/tween.h"

namespace fern {

namespace platform {
class Node;
}

// The game's ready-made motions. Positions are in the world, scales are local, and times are seconds. The loops and
// RotationYoyo run until they are killed or their node goes.
class TweenTemplate {
 public:
  using Node = platform::Node;
  using Tween = platform::Tween;

  // Position.
  static Tween MoveTo(Node& target, Vec3 toPos, float time);
  static Tween MoveToOutSin(Node& target, Vec3 toPos, float time);
  // In an arc that bulges upwards.
  static Tween MoveBezierTo(Node& target, Vec3 toPos, float time);
  static Tween MoveLoop(Node& target, Vec3 toPos, float time);
  static Tween MoveLoopFromCenter(Node& target, Vec3 fromPos, Vec3 toPos, float time);
  // `rate` is the share of the cycle spent rising and returning; the rest is the fall.
  static Tween MoveLoopAccompanyPress(Node& target, Vec3 topPos, Vec3 bottomPos, float time, float rate);
  static Tween PosShake(Node& target, float duration);

  // Scale.
  static Tween ScaleTo(Node& target, Vec3 scale, float time);
  static Tween ScaleLoop(Node& target, float originScale, float toScale, float time);
  static Tween ScaleLoopFromCenter(Node& target, float originScale, float minScale, float maxScale, float time);
  // Both end on the last of the scales.
  static Tween ScaleYoyoSequence(Node& target, float time, int loopTimes, const std::vector<float>& scales);
  static Tween ScaleSequence(Node& target, const std::vector<float>& time, const std::vector<float>& scales);
  // Vanishes at once, grows to origin * max, waits, and settles at origin * min.
  static Tween ScaleZoomInOut(Node& target, float origin, float max, float maxTime, float waitTime, float min,
                              float minTime);
  static Tween ScalePressLoop(Node& target, float xMax, float xMin, float yMax, float yMin, float time, float rate);

  // Darts to a point, swells and vanishes.
  static Tween MergingTween(Node& moving, Node& scaled, Vec3 toPos);
  static Tween RotationYoyo(Node& target, float maxDegree, float minDegree, float duration);

  // These need a sprite renderer on the target.
  static Tween ClickDropFade(Node& target, float fadeDuration, float fadeValue);
  static Tween FadeLoop(Node& target, float duration);
};

}  // namespace fern
