#pragma once

#include "base/delegate.h"
#include "base/object.h"
#include "platform/motion/ease.h"

namespace fern::platform {

class Motion;

// How each further leg of a looping tween runs: again from the start, back and forth, or onwards from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };
FERN_ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

inline constexpr int kEndlessLoops = -1;

// A handle to a value that changes over time; tweens.h makes them. A tween counts as playing from its creation, takes
// its first step (and reads its start value) in the next update, and is discarded when it ends or its target goes.
// Every call on an empty or discarded handle does nothing.
//
//   TweenScale(node, 1.2f, 0.2f).SetEase(Ease::OutBack).OnComplete({this, &Card::OnGrown});
class Tween {
 public:
  Tween() = default;
  Tween(std::nullptr_t) {}
  explicit Tween(Motion* running);

  // Settings, made before the first step. A tween eases OutQuad unless told otherwise, a sequence Linear.
  Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
  // Counts legs: two yoyo loops go out and back.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween SetDelay(float seconds) const;
  // Jumps to the end value at once, and runs from there to the present value.
  Tween From() const;
  // Runs on real time, whatever the time scale.
  Tween SetUnscaled() const;
  // The object by which KillTweens and IsTweening find the tween, and with which it ends.
  Tween SetTarget(const Object* target) const;

  // One callback each, replaced when set again. They may create and kill tweens.
  Tween OnStart(Action<> callback) const;
  Tween OnUpdate(Action<> callback) const;
  Tween OnComplete(Action<> callback) const;

  // Control.
  Tween Play() const;
  Tween Pause() const;
  void Restart() const;
  // Jumps to the end and runs the completion callback before it returns. An endless tween has no end to jump to.
  void Complete() const;
  void Kill(bool complete = false) const;

  bool IsPlaying() const;
  // Whether the tween has not been discarded yet.
  explicit operator bool() const;
  // Seconds from the first leg's start to the last one's end.
  float Duration() const;
  bool operator==(const Tween&) const = default;

 private:
  friend class Sequence;

  Ref<Motion> motion;
};

// Tweens and callbacks laid along one time line, and controlled as one. A step reads its start value when it first
// begins. Steps whose target has gone are skipped; when all have gone, the sequence ends silently.
//
//   MakeSequence().Append(TweenMove(node, to, 0.2f)).AppendInterval(1).Append(TweenScale(node, 0, 0.1f));
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Append(const Tween& step) const;
  // Starts together with the step appended last.
  Sequence Join(const Tween& step) const;
  Sequence Insert(float time, const Tween& step) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action<> callback) const;
};

Sequence MakeSequence();
// Calls back after a while of scaled time, unless killed first.
Tween DelayedCall(float seconds, Action<> callback);

// By target: the node or component that a tween was made for. Steps of a sequence answer only through the sequence.
void KillTweens(const Object* target, bool complete = false);
bool IsTweening(const Object* target);

// Moves every playing tween on. The frame loop calls it once a frame.
void UpdateTweens(float scaledDelta, float realDelta);

}  // namespace fern::platform
