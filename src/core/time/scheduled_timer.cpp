/*
 * Ties one scheduler timer to its owner: both forms of Start cancel the held entry before
 * scheduling another, and the destructor cancels what is left.
 */
#include "core/time/scheduled_timer.h"

namespace fern {

ScheduledTimer::~ScheduledTimer() { Stop(); }

void ScheduledTimer::Start(int64_t milliseconds, const Action<>& func, TimeType timeType) {
  Stop();
  Scheduler& scheduler = Scheduler::GetInstance();
  entry = scheduler.Find(scheduler.Schedule(milliseconds, func, timeType));
}

void ScheduledTimer::Start(int64_t delayMilliseconds, int64_t durationMilliseconds, int count,
                           const Scheduler::Callback& func, TimeType timeType) {
  Stop();
  Scheduler& scheduler = Scheduler::GetInstance();
  entry = scheduler.Find(scheduler.Schedule(delayMilliseconds, durationMilliseconds, count, func, timeType));
}

void ScheduledTimer::Stop() {
  if (entry) entry->Cancel();
  // Dropping the entry makes a second Stop harmless and Running false.
  entry = nullptr;
}

bool ScheduledTimer::Running() const { return entry && !entry->Finished(); }

}  // namespace fern
