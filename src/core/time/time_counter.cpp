/*
 * Alternates between resting and running, with one elapsed time that restarts at each trigger and
 * each change of phase. It begins at rest, and the random first delay is the length of that rest.
 */
#include "core/time/time_counter.h"

#include "platform/app/clock.h"
#include "platform/app/random.h"

namespace fern {

TimeCounter::TimeCounter(float minTrigger, float maxTrigger, float minDelay, float maxDelay, float running,
                         float cooldown, const Action<>& onTrigger)
    : minTriggerTime(minTrigger),
      maxTriggerTime(maxTrigger),
      runningTime(running),
      cooldownTime(cooldown),
      trigger(onTrigger),
      runMoment(platform::Random::Range(minDelay, maxDelay)) {}

void TimeCounter::Update() {
  const float deltaTime = platform::Clock::DeltaTime();
  timeFlying += deltaTime;
  if (state == State::Running) {
    Run(deltaTime);
  } else if (timeFlying >= runMoment * cooldownFactor) {
    // The first gap is drawn on entering the running phase, so a trigger never comes with the
    // change itself.
    StartGap();
    stateResidue = 0;
    state = State::Running;
  }
}

void TimeCounter::Run(float deltaTime) {
  if (timeFlying >= producintMoment * triggerFactor) {
    StartGap();
    trigger();
  }
  // Tested after the trigger, so a frame that reaches both limits fires first and then rests.
  if (runningTime <= 0) return;
  stateResidue += deltaTime;
  if (stateResidue <= runningTime * runningFactor) return;
  state = State::CoolDowm;
  timeFlying = 0;
  runMoment = cooldownTime;
}

void TimeCounter::StartGap() {
  timeFlying = 0;
  producintMoment = platform::Random::Range(minTriggerTime, maxTriggerTime);
}

}  // namespace fern
