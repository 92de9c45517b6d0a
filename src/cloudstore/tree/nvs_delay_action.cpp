/*
 * Counts a delay down frame by frame in a routine and then runs the callback; a restart while it
 * runs only refills the delay.
 */
#include "cloudstore/tree/nvs_delay_action.h"

#include "platform/app/clock.h"

namespace fern {

Ptr<NVSDelayAction> NVSDelayAction::Schedule(float delayMsec, const Action<>& callback) {
  return Make<NVSDelayAction>(delayMsec, callback);
}

void NVSDelayAction::ResetDelayAndRun() {
  mDelay = mInterval;
  if (!countdown) countdown = StartRoutine(this, CountDown());
}

void NVSDelayAction::Stop() {
  StopRoutine(countdown);
  countdown = nullptr;
}

Routine NVSDelayAction::CountDown() {
  do {
    co_await NextFrame();
    mDelay -= platform::Clock::UnscaledDeltaTime();
  } while (mDelay > 0);
  // Cleared before the callback, so that the callback can arm the countdown again and start a new
  // routine.
  countdown = nullptr;
  mCallBack();
}

}  // namespace fern
