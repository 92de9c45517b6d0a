/*
 * Moves motions to any moment of their time line. Advance and Complete turn elapsed time into a
 * Seek, which picks the leg, crosses the legs between and shows an eased share. A sequence is
 * itself a motion whose Show seeks its steps, so nesting works to any depth. Callbacks may kill a
 * motion midway, hence the repeated checks of `killed`.
 */
#include "platform/motion/motion.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "base/numbers.h"

namespace fern::platform {
namespace {

// Frame steps are floats, so their sum can fall just short of a duration that they are meant to fill.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Motion::Motion(float seconds, Ease defaultEase) : ease(defaultEase), legSeconds(seconds > 0 ? seconds : 0) {}

void Motion::Advance(float seconds) {
  elapsed += seconds;
  if (elapsed + kTimeSlack < delay) return;
  Seek(elapsed - delay);
  if (ended) Finish();
}

void Motion::Complete() {
  // An endless motion has no end to jump to.
  if (loops < 0 || ended) return;
  if (Orphaned()) return Kill();
  playing = true;
  elapsed = delay + TotalSeconds();
  Seek(TotalSeconds());
  if (ended) Finish();
}

void Motion::Finish() {
  if (killed || !playing) return;
  playing = false;
  Kill();
  // Copied so that the callback may replace onComplete while it runs. By then the motion is
  // already killed.
  const Action<> callback = onComplete;
  callback();
}

void Motion::Restart() {
  Rewind();
  elapsed = 0;
  playing = true;
}

void Motion::Kill() {
  killed = true;
  Expire();
}

void Motion::Seek(double time) {
  // The start value is read here, after the delay, and not again after a Rewind.
  if (!begun) {
    begun = true;
    Begin();
    onStart();
    if (killed) return;
  }
  entered = true;

  const bool atEnd = AtEnd(time);
  const bool instant = legSeconds <= 0;
  // Three legs of 2 seconds at time 5 give leg 2 at share 0.5. At time 6 the end stays on leg 2
  // with share 1 instead of opening a fourth leg.
  const int wantedLeg = atEnd ? loops - 1 : instant ? 0 : ToInt(std::max(time, 0.0) / legSeconds);
  CrossTo(wantedLeg);
  if (killed) return;
  ShowLeg(atEnd || instant ? 1 : time / legSeconds - leg);
  if (killed) return;

  onUpdate();
  ended = atEnd;
}

void Motion::Rewind() {
  if (!entered) return;
  leg = 0;
  entered = false;
  ended = false;
  if (!Orphaned()) ResetLeg();
}

void Motion::CrossTo(int wantedLeg) {
  while (leg != wantedLeg && !killed) {
    const bool forwards = leg < wantedLeg;
    // Shows the end of every leg jumped over, so that a sequence's steps still reach their ends in
    // a long frame.
    if (forwards) ShowLeg(1);
    leg += forwards ? 1 : -1;
    // A yoyo leg starts where the last one ended, so it needs no reset.
    if (loopType != LoopType::Yoyo && !killed) ResetLeg();
  }
}

void Motion::ShowLeg(double share) {
  // Odd yoyo legs run back: a share of 0.25 becomes 0.75 before easing.
  if (loopType == LoopType::Yoyo && leg % 2 == 1) share = 1 - share;
  const int laps = inheritedLaps + (loopType == LoopType::Incremental ? leg : 0);
  Show(Eased(ease, static_cast<float>(share), overshoot), laps);
}

bool Motion::AtEnd(double time) const { return loops >= 0 && time + kTimeSlack >= TotalSeconds(); }

double Motion::TotalSeconds() const { return loops < 0 ? std::numeric_limits<double>::infinity() : legSeconds * loops; }

// `targeted` tells a target that has gone from one that was never set.
bool Motion::Orphaned() const { return targeted && !target; }

void Motion::SetTarget(const Object* object) {
  target = object;
  targeted = object != nullptr;
}

void SequenceMotion::Insert(double time, Motion& step) {
  if (step.nested || &step == this) return;
  step.nested = true;
  // The delay goes into the start, since Seek, unlike Advance, does not count it.
  const double start = time + step.delay;
  // An endless step goes on for as long as the others do.
  legSeconds = std::max(legSeconds, start + (step.loops < 0 ? step.legSeconds : step.TotalSeconds()));
  // Steps with equal starts keep the order in which they were inserted.
  steps.insert(std::ranges::upper_bound(steps, start, {}, &Step::start), {start, &step});
}

void SequenceMotion::Append(Motion& step) {
  // Remembers where this step begins, so that Join starts alongside it.
  lastAppended = legSeconds;
  Insert(legSeconds, step);
}

void SequenceMotion::AppendInterval(float seconds) {
  lastAppended = legSeconds;
  legSeconds += std::max(seconds, 0.0f);
}

bool SequenceMotion::Orphaned() const {
  if (Motion::Orphaned()) return true;
  bool anyGone = false;
  for (const Step& step : steps) {
    if (step.motion->Orphaned()) {
      anyGone = true;
    } else if (step.motion->targeted) {
      // One step with a live target keeps the whole sequence going.
      return false;
    }
  }
  return anyGone;
}

void SequenceMotion::Kill() {
  Motion::Kill();
  for (const Step& step : steps) step.motion->Kill();
}

void SequenceMotion::Show(float progress, int laps) {
  const double time = legSeconds * Clamp01(progress);
  const bool backwards = time < shownTime;
  shownTime = time;
  // By index, because a step's callback may add steps.
  for (size_t i = 0; i < steps.size() && !Killed(); ++i) {
    // Going back visits the last step first. The step is copied because a callback that inserts
    // another may move the vector's contents.
    MoveStep(Step(steps[backwards ? steps.size() - 1 - i : i]), time, laps);
  }
}

void SequenceMotion::MoveStep(const Step& step, double time, int laps) {
  Motion& motion = *step.motion;
  if (motion.killed || motion.Orphaned()) return;
  motion.inheritedLaps = laps;
  const double local = time - step.start;
  if (local + kTimeSlack < 0) return motion.Rewind();
  // Already at its end, so onComplete is not repeated every frame.
  if (motion.ended && motion.AtEnd(local)) return;
  motion.Seek(local);
  // Finish is not used here, as it would kill the step and keep it from running in the next leg.
  if (motion.ended && !motion.killed) motion.onComplete();
}

void SequenceMotion::ResetLeg() {
  shownTime = 0;
  // In reverse, so that when several steps move one value, the earliest step's start is what
  // remains.
  for (const Step& step : std::views::reverse(steps)) {
    if (!step.motion->killed) step.motion->Rewind();
  }
}

}  // namespace fern::platform
