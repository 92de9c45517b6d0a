/*
 * Builds tweens and sequences from the platform's basic ones and hands them to the caller, keeping
 * no state between calls. Steps appended to a sequence run one after another, so their times add
 * up to the length of a cycle. Several loops read the node's position, scale or angles when they
 * are called and end each cycle there, so the node should be in its resting pose at that moment.
 */
#include "ui/motion/tween_template.h"

#include "platform/draw/sprite_renderer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"

namespace fern {

using platform::Ease;
using platform::MakeSequence;

namespace {

platform::Tween Linear(const platform::Tween& tween) { return tween.SetEase(Ease::Linear); }

// The strength is per axis: strongest across, weaker up and down, and zero in depth.
constexpr platform::Shake kPositionShake{.strength = {0.25f, 0.1f, 0}, .vibrato = 100, .randomness = 90};

}  // namespace

TweenTemplate::Tween TweenTemplate::MoveTo(Node& target, Vec3 toPos, float time) {
  return Linear(platform::TweenMove(target, toPos, time));
}

TweenTemplate::Tween TweenTemplate::MoveToOutSin(Node& target, Vec3 toPos, float time) {
  return platform::TweenMove(target, toPos, time).SetEase(Ease::OutSine);
}

// The path lists the goal first, then two control points at 20% and 80% of the straight way, each
// raised by one unit. From (0, 0, 0) to (10, 0, 0) they are (2, 1, 0) and (8, 1, 0), and the curve
// peaks 0.75 above the line, since it is drawn towards its control points without reaching them.
TweenTemplate::Tween TweenTemplate::MoveBezierTo(Node& target, Vec3 toPos, float time) {
  const Vec3 from = target.Position();
  const Vec3 way = toPos - from;
  const Vec3 lift{0, 1, 0};
  return platform::TweenPath(target, {toPos, from + way * 0.2f + lift, from + way * 0.8f + lift}, time,
                             platform::PathType::CubicBezier, 10);
}

// `time` is the whole cycle, half for each leg. The way back leads to where the node stood at the
// call.
TweenTemplate::Tween TweenTemplate::MoveLoop(Node& target, Vec3 toPos, float time) {
  const Vec3 start = target.Position();
  return MakeSequence()
      .Append(Linear(platform::TweenMove(target, toPos, time * 0.5f)))
      .Append(Linear(platform::TweenMove(target, start, time * 0.5f)))
      .SetLoops(platform::kEndlessLoops);
}

// A cycle lasts twice `time`: with 2, it takes 1 s to toPos, 2 s across to fromPos and 1 s back to
// the start. The speed is even only if the start lies midway between the two.
TweenTemplate::Tween TweenTemplate::MoveLoopFromCenter(Node& target, Vec3 fromPos, Vec3 toPos, float time) {
  const Vec3 start = target.Position();
  return MakeSequence()
      .Append(Linear(platform::TweenMove(target, toPos, time * 0.5f)))
      .Append(Linear(platform::TweenMove(target, fromPos, time)))
      .Append(Linear(platform::TweenMove(target, start, time * 0.5f)))
      .SetLoops(platform::kEndlessLoops);
}

// A cycle lasts `time`: with time 1 and rate 0.4, the node rises for 0.2 s, falls for 0.6 s and
// returns for 0.2 s. Keep `rate` between 0 and 1, or one of the durations turns negative.
TweenTemplate::Tween TweenTemplate::MoveLoopAccompanyPress(Node& target, Vec3 topPos, Vec3 bottomPos, float time,
                                                           float rate) {
  const Vec3 start = target.Position();
  return MakeSequence()
      .Append(Linear(platform::TweenMove(target, topPos, time * rate * 0.5f)))
      .Append(platform::TweenMove(target, bottomPos, time * (1 - rate)).SetEase(Ease::OutSine))
      .Append(Linear(platform::TweenMove(target, start, time * rate * 0.5f)))
      .SetLoops(platform::kEndlessLoops);
}

TweenTemplate::Tween TweenTemplate::PosShake(Node& target, float duration) {
  return platform::TweenShakePosition(target, duration, kPositionShake);
}

TweenTemplate::Tween TweenTemplate::ScaleTo(Node& target, Vec3 scale, float time) {
  return platform::TweenScale(target, scale, time);
}

// The step of no length puts the node at originScale before it grows, whatever its scale was. A
// cycle then takes twice `time`.
TweenTemplate::Tween TweenTemplate::ScaleLoop(Node& target, float originScale, float toScale, float time) {
  return MakeSequence()
      .Append(platform::TweenScale(target, originScale, 0))
      .Append(Linear(platform::TweenScale(target, toScale, time)))
      .Append(Linear(platform::TweenScale(target, originScale, time)))
      .SetLoops(platform::kEndlessLoops);
}

// As in MoveLoopFromCenter, the full swing from maxScale to minScale takes `time` and the two legs
// that touch originScale take half of it each, so a cycle lasts twice `time`.
TweenTemplate::Tween TweenTemplate::ScaleLoopFromCenter(Node& target, float originScale, float minScale, float maxScale,
                                                        float time) {
  return MakeSequence()
      .Append(platform::TweenScale(target, originScale, 0))
      .Append(Linear(platform::TweenScale(target, maxScale, time * 0.5f)))
      .Append(Linear(platform::TweenScale(target, minScale, time)))
      .Append(Linear(platform::TweenScale(target, originScale, time * 0.5f)))
      .SetLoops(platform::kEndlessLoops);
}

TweenTemplate::Tween TweenTemplate::ScaleYoyoSequence(Node& target, float time, int loopTimes,
                                                      const std::vector<float>& scales) {
  platform::Sequence sequence = MakeSequence();
  for (const float scale : scales) {
    // loopTimes counts single passes, so 2 goes to the scale and back again.
    sequence.Append(platform::TweenScale(target, scale, time).SetLoops(loopTimes, platform::LoopType::Yoyo));
  }
  // An even number of passes ends where it began, so this last step is what leaves the node on the
  // final scale.
  if (!scales.empty()) sequence.Append(platform::TweenScale(target, scales.back(), 0));
  return sequence;
}

// Scales and times are paired by index, and the loop stops at the shorter list. With scales {1.2,
// 0.9, 1} and times {0.1, 0.1}, the node takes two timed steps and then jumps to 1.
TweenTemplate::Tween TweenTemplate::ScaleSequence(Node& target, const std::vector<float>& time,
                                                  const std::vector<float>& scales) {
  platform::Sequence sequence = MakeSequence();
  for (size_t i = 0; i < scales.size() && i < time.size(); ++i) {
    sequence.Append(platform::TweenScale(target, scales[i], time[i]));
  }
  if (!scales.empty()) sequence.Append(platform::TweenScale(target, scales.back(), 0));
  return sequence;
}

// max and min are factors of origin, not scales: origin 2, max 1.2 and min 1 grow the node from 0
// to 2.4 and settle it at 2. The scale is zeroed at the call, before the sequence runs.
TweenTemplate::Tween TweenTemplate::ScaleZoomInOut(Node& target, float origin, float max, float maxTime, float waitTime,
                                                   float min, float minTime) {
  target.SetLocalScale(Vec3(0));
  return MakeSequence()
      .Append(Linear(platform::TweenScale(target, origin * max, maxTime)))
      .AppendInterval(waitTime)
      .Append(Linear(platform::TweenScale(target, origin * min, minTime)));
}

// Width and height change in opposite ways: wide and flat first, then narrow and tall, then back
// to the scale at the call. The timing is split as in MoveLoopAccompanyPress, so equal `time` and
// `rate` give both cycles the same phases.
TweenTemplate::Tween TweenTemplate::ScalePressLoop(Node& target, float xMax, float xMin, float yMax, float yMin,
                                                   float time, float rate) {
  const Vec3 start = target.LocalScale();
  return MakeSequence()
      .Append(Linear(platform::TweenScale(target, Vec3(xMax, yMin, 1), time * rate * 0.5f)))
      .Append(platform::TweenScale(target, Vec3(xMin, yMax, 1), time * (1 - rate)).SetEase(Ease::OutSine))
      .Append(Linear(platform::TweenScale(target, start, time * rate * 0.5f)))
      .SetLoops(platform::kEndlessLoops);
}

// Takes 0.33 s in all and leaves `scaled` at scale zero, so a node that is to be used again needs
// its scale restored.
TweenTemplate::Tween TweenTemplate::MergingTween(Node& moving, Node& scaled, Vec3 toPos) {
  return MakeSequence()
      .Append(platform::TweenMove(moving, toPos, 0.15f).SetEase(Ease::OutQuart))
      .Append(platform::TweenScale(scaled, 1.5f, 0.12f))
      .Append(platform::TweenScale(scaled, 0.0f, 0.06f));
}

// Swings about z alone, keeping the x and y angles read at the call. The legs take a quarter, a
// half and a quarter of `duration`, which is thus the whole cycle.
TweenTemplate::Tween TweenTemplate::RotationYoyo(Node& target, float maxDegree, float minDegree, float duration) {
  const Vec3 start = target.LocalEulerAngles();
  return MakeSequence()
      .Append(platform::TweenLocalRotate(target, {start.x, start.y, maxDegree}, duration * 0.25f))
      .Append(platform::TweenLocalRotate(target, {start.x, start.y, minDegree}, duration * 0.5f))
      .Append(platform::TweenLocalRotate(target, start, duration * 0.25f))
      .SetLoops(platform::kEndlessLoops);
}

// The steps sit at fixed times, not end to end with the start: with fadeDuration 0.2, nothing
// changes until 0.2 s, the sprite reaches fadeValue at 0.4 s and is opaque at 0.6 s. Without a
// renderer the tween returned is empty.
TweenTemplate::Tween TweenTemplate::ClickDropFade(Node& target, float fadeDuration, float fadeValue) {
  platform::SpriteRenderer* renderer = target.PeekComponent<platform::SpriteRenderer>();
  if (!renderer) return {};
  return MakeSequence()
      .Insert(fadeDuration, platform::TweenFade(*renderer, fadeValue, fadeDuration))
      .Insert(fadeDuration * 2, platform::TweenFade(*renderer, 1, fadeDuration));
}

// Each cycle ends fully opaque, even if the sprite was partly clear at the call. Without a
// renderer the tween returned is empty.
TweenTemplate::Tween TweenTemplate::FadeLoop(Node& target, float duration) {
  platform::SpriteRenderer* renderer = target.PeekComponent<platform::SpriteRenderer>();
  if (!renderer) return {};
  return MakeSequence()
      .Append(Linear(platform::TweenFade(*renderer, 0, duration * 0.5f)))
      .Append(Linear(platform::TweenFade(*renderer, 1, duration * 0.5f)))
      .SetLoops(platform::kEndlessLoops);
}

}  // namespace fern
