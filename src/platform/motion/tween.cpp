/*
 * Keeps one list of running motions and steps them once per update, while callers hold only light
 * handles. A motion enters the list through Launch and is stepped by UpdateTweens for as long as
 * it is neither killed nor nested in a sequence. The list owns its motions and a handle does not,
 * so handle methods test their reference before they use it. A killed or nested motion leaves the
 * list only at the start of the next update, which lets callbacks create and kill tweens while the
 * list is being walked.
 */
#include "platform/motion/tween.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/app/log.h"
#include "platform/motion/motion.h"

namespace fern::platform {
namespace {

// Only lets time pass; its callbacks are what it is for.
class Interval : public Motion {
 public:
  explicit Interval(float seconds) : Motion(seconds, Ease::Linear) {}

 private:
  void Show(float, int) override {}
};

// In order of creation, so that the later of two tweens of one property wins.
std::vector<Ptr<Motion>>& Running() {
  // The list is never destroyed, so code that runs while the program exits can still reach it.
  static auto* running = new std::vector<Ptr<Motion>>();
  return *running;
}

// A nested motion is driven by its sequence; stepping it from the list as well would move it on
// twice.
bool OnItsOwn(const Motion& motion) { return !motion.Killed() && !motion.nested; }

}  // namespace

Tween Motion::Launch(Ptr<Motion> motion) {
  // This copy of the pointer keeps the motion alive after the return, as the handle alone would
  // not.
  Running().push_back(motion);
  return Tween(motion.Get());
}

Tween::Tween(Motion* running) : motion(running) {}

Tween Tween::SetEase(Ease ease, float overshoot) const {
  if (!motion) return *this;
  motion->ease = ease;
  motion->overshoot = overshoot;
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (!motion) return *this;
  // Zero legs count as one. Negative counts, such as kEndlessLoops, pass through.
  motion->loops = loops == 0 ? 1 : loops;
  motion->loopType = type;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (motion) motion->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::From() const {
  if (motion && !motion->Orphaned()) motion->Reverse();
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (motion) motion->unscaled = true;
  return *this;
}

Tween Tween::SetTarget(const Object* target) const {
  if (motion) motion->SetTarget(target);
  return *this;
}

Tween Tween::OnStart(Action<> callback) const {
  if (motion) motion->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Action<> callback) const {
  if (motion) motion->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Action<> callback) const {
  if (motion) motion->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Play() const {
  if (motion && !motion->Ended()) motion->playing = true;
  return *this;
}

Tween Tween::Pause() const {
  if (motion) motion->playing = false;
  return *this;
}

void Tween::Restart() const {
  // A step of a sequence cannot restart alone, since it would lose its place on the shared time
  // line.
  if (motion && !motion->nested) motion->Restart();
}

void Tween::Complete() const {
  if (motion && !motion->nested) motion->Complete();
}

void Tween::Kill(bool complete) const {
  // The completion callback may overwrite this very handle with a new tween.
  const Tween self = *this;
  if (complete) self.Complete();
  if (self.motion) self.motion->Kill();
}

bool Tween::IsPlaying() const { return *this && motion->playing; }

Tween::operator bool() const { return motion && !motion->Orphaned(); }

float Tween::Duration() const { return motion ? static_cast<float>(motion->TotalSeconds()) : 0; }

Sequence Sequence::Append(const Tween& step) const {
  if (motion && step.motion) motion.As<SequenceMotion>()->Append(*step.motion);
  return *this;
}

Sequence Sequence::Join(const Tween& step) const {
  if (motion && step.motion) motion.As<SequenceMotion>()->Join(*step.motion);
  return *this;
}

Sequence Sequence::Insert(float time, const Tween& step) const {
  if (motion && step.motion) motion.As<SequenceMotion>()->Insert(time, *step.motion);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (motion) motion.As<SequenceMotion>()->AppendInterval(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(Action<> callback) const {
  // The callback becomes a step of no length. Its interval joins the running list like any other
  // tween, and the next update drops it from there once it is nested. On an empty handle no
  // interval is made, so the callback never runs.
  return motion ? Append(DelayedCall(0, std::move(callback))) : *this;
}

Sequence MakeSequence() {
  const Ptr<Motion> sequence = Make<SequenceMotion>();
  Motion::Launch(sequence);
  return Sequence(sequence.Get());
}

Tween DelayedCall(float seconds, Action<> callback) {
  return Motion::Launch(Make<Interval>(seconds)).OnComplete(std::move(callback));
}

void KillTweens(const Object* target, bool complete) {
  // Completion callbacks may launch new tweens for the same target; a count taken beforehand
  // spares them. Nothing is erased here, so the indices hold.
  const size_t count = Running().size();
  for (size_t i = 0; i < count; ++i) {
    Motion& motion = *Running()[i];
    if (OnItsOwn(motion) && motion.Targets(target)) Tween(&motion).Kill(complete);
  }
}

bool IsTweening(const Object* target) {
  return std::ranges::any_of(Running(), [target](const Ptr<Motion>& motion) {
    // A paused tween does not count as tweening, though KillTweens still finds it.
    return OnItsOwn(*motion) && motion->playing && motion->Targets(target);
  });
}

void UpdateTweens(float scaledDelta, float realDelta) {
  std::erase_if(Running(), [](const Ptr<Motion>& motion) { return !OnItsOwn(*motion); });

  // Tweens that a callback makes wait for the next update.
  const size_t count = Running().size();
  for (size_t i = 0; i < count; ++i) {
    // Refers to the motion and not to its slot, which may move when a callback makes the vector
    // grow.
    Motion& motion = *Running()[i];
    // A callback earlier in this loop may have killed this motion or put it into a sequence.
    if (!OnItsOwn(motion)) continue;
    // Tested before the pause, so that a paused tween whose target has gone is dropped too.
    if (motion.Orphaned()) {
      motion.Kill();
      continue;
    }
    if (!motion.playing) continue;
    try {
      motion.Advance(motion.unscaled ? realDelta : scaledDelta);
    } catch (const std::exception& error) {
      // An exception ends only the tween that threw it; the others still get their step.
      motion.Kill();
      Log::Exception(error, "tween");
    }
  }
}

}  // namespace fern::platform
