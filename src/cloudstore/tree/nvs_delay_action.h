#pragma once

#include "base/delegate.h"
#include "base/object.h"
#include "base/routine.h"

namespace fern {

// A countdown in real time that can be restarted any number of times and runs its callback once it is left alone. It
// stops when it is dropped.
class NVSDelayAction : public Object {
 public:
  NVSDelayAction(float delayMsec, const Action<>& callback) : mInterval(delayMsec / 1000), mCallBack(callback) {}
  // The countdown is not yet armed.
  static Ptr<NVSDelayAction> Schedule(float delayMsec, const Action<>& callback);

  void ResetDelayAndRun();
  void Stop();
  bool IsRunning() const { return static_cast<bool>(countdown); }

 private:
  Routine CountDown();

  float mInterval;
  float mDelay = 0;
  Action<> mCallBack;
  Ref<RunningRoutine> countdown;
};

}  // namespace fern
