#pragma once

#include "base/delegate.h"

namespace fern {

// A trigger that fires at random gaps after a random first delay, and rests after each running phase. Its owner updates
// it every frame. All times are seconds.
class TimeCounter : public Object {
 public:
  enum class State { Running, CoolDowm };

  // A running time of 0 or less never rests.
  TimeCounter(float minTrigger, float maxTrigger, float minDelay, float maxDelay, float running, float cooldown,
              const Action<>& onTrigger);

  void Update();

  float minTriggerTime;
  float maxTriggerTime;
  float runningTime;
  float cooldownTime;
  // These stretch the times above.
  float triggerFactor = 1;
  float runningFactor = 1;
  float cooldownFactor = 1;
  Action<> trigger;

 private:
  void Run(float deltaTime);
  void StartGap();

  State state = State::CoolDowm;
  float timeFlying = 0;       // since the last trigger or change of phase
  float producintMoment = 0;  // the gap to the next trigger
  float runMoment;            // the length of this rest
  float stateResidue = 0;     // spent in this running phase
};

}  // namespace fern
