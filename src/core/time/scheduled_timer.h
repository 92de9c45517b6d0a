#pragma once

#include <cstdint>

#include "core/time/scheduler.h"

namespace fern {

// A member that holds at most one of the scheduler's timers. Starting it again replaces the timer, and it stops when it
// is destroyed. Unlike a kept id it can never cancel a timer of the next account.
class ScheduledTimer {
 public:
  ScheduledTimer() = default;
  ScheduledTimer(const ScheduledTimer&) = delete;
  ScheduledTimer& operator=(const ScheduledTimer&) = delete;
  ~ScheduledTimer();

  void Start(int64_t milliseconds, const Action<>& func, TimeType timeType = TimeType::LocalTimeIngorePause);
  void Start(int64_t delayMilliseconds, int64_t durationMilliseconds, int count, const Scheduler::Callback& func,
             TimeType timeType = TimeType::LocalTimeIngorePause);
  void Stop();
  bool Running() const;

 private:
  Ref<Scheduler::Entry> entry;
};

}  // namespace fern
