#pragma once

#include <cstdint>
#include <vector>

#include "base/delegate.h"
#include "core/singleton.h"

namespace fern {

// The clock that a timer runs on.
enum class TimeType {
  LocalTimeIngorePause,
  LocalTimeConsiderPause,  // stands still during a game pause
  RealTime,                // the trusted clock: never due while that is not valid
};

// The game's timers, in milliseconds. A timer is cancelled by its id (-1 stands for none), and also ends with its
// callback's owner. Logging out drops every timer and restarts the ids; a ScheduledTimer is safe against that.
class Scheduler : public SingletonObject<Scheduler> {
 public:
  // Gets the firings left after this one; an endless timer counts down from -1.
  using Callback = Action<int>;

  // One timer.
  class Entry : public Object {
   public:
    void Cancel() { removed = true; }
    bool Finished() const { return removed || !func; }

   private:
    friend class Scheduler;

    void Fire();

    int id = -1;
    int64_t moment = 0;  // when it is next due
    int64_t duration = 0;
    int count = 0;
    Callback func;
    TimeType timeType = TimeType::LocalTimeIngorePause;
    bool removed = false;
  };

  // Fires once.
  int Schedule(int64_t milliseconds, const Action<>& func, TimeType timeType);
  int Schedule(int64_t milliseconds, const Action<>& func, bool ignoreGamePause);
  // Fires after the delay and then at each interval, `count` times (0: without end). It catches up after a stall.
  int Schedule(int64_t delayMilliseconds, int64_t durationMilliseconds, int count, const Callback& func,
               TimeType timeType);
  int Schedule(int64_t delayMilliseconds, int64_t durationMilliseconds, int count, const Callback& func,
               bool ignoreGamePause);
  void Unschedule(int id);
  // Empty when no timer has the id.
  Ref<Entry> Find(int id) const;

  void AddListeners();
  // Once a frame. Timers that are due fire in the order in which they were scheduled.
  void Update();
  // Inside the callback of that timer: whether it is due again and fires once more right after this, in the same pass,
  // as a timer does that catches up after a stall. What the next firing overwrites need not be done by this one.
  bool FiresAgainInThisPass(int id) const;
  void OnGamePause(bool pause);
  void OnRealtimeInfoChanged(bool isValid, int64_t curTime);
  void ChangeUser() override;
  // How many times the timers have all been dropped for a change of account. Ids start again from 0 after it, so an id
  // kept from before names another timer, or none.
  int Resets() const { return resets; }

 private:
  int64_t BaseTime(TimeType timeType) const;
  bool IsFrozen(const Entry& entry) const;
  bool DueIn(const Entry& entry, int64_t now) const;
  void FireWhileDue(Entry& entry, int64_t now);

  std::vector<Ptr<Entry>> entries;
  std::vector<Ptr<Entry>> lostRealtimeEntries;  // wait for the trusted clock; their moment is the bare delay
  const Entry* firing = nullptr;                // the timer whose callback runs now, and the time of its pass
  int64_t firingNow = 0;
  bool gamePause = false;
  int64_t pausestamp = 0;
  int resets = 0;
};

}  // namespace fern
