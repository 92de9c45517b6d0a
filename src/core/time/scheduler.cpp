/*
 * Runs callbacks at set moments on a local clock, a local clock that stands still during a game
 * pause, or the trusted real time. Schedule turns a delay into a moment, and Update fires what is
 * due on each pass and then removes what has finished. Real-time timers asked for before a trusted
 * time exists wait in a list of their own until OnRealtimeInfoChanged supplies one.
 */
#include "core/time/scheduler.h"

#include <algorithm>
#include <utility>

#include "ads_analytics/crashlytics_init.h"
#include "base/format.h"
#include "core/game_constants.h"
#include "core/messages.h"
#include "core/time/time_helper.h"
#include "persistence/identity_builder.h"
#include "platform/app/log.h"

namespace fern {
namespace {

TimeType LocalClock(bool ignoreGamePause) {
  return ignoreGamePause ? TimeType::LocalTimeIngorePause : TimeType::LocalTimeConsiderPause;
}

}  // namespace

void Scheduler::Entry::Fire() {
  try {
    // The count was lowered before the call, so a timer set for 3 runs passes 2, 1 and 0. An
    // exception ends here, and the other timers of the pass still run.
    func(int{count});
  } catch (const std::exception& exception) {
    platform::Log::Exception(exception, "Scheduler");
    CrashlyticsInit::Log(Format("{0}\nScheduler", exception.what()));
  }
}

int Scheduler::Schedule(int64_t milliseconds, const Action<>& func, TimeType timeType) {
  return Schedule(milliseconds, 0, 1, Callback::Unowned([func](int) { func(); }), timeType);
}

int Scheduler::Schedule(int64_t milliseconds, const Action<>& func, bool ignoreGamePause) {
  return Schedule(milliseconds, func, LocalClock(ignoreGamePause));
}

int Scheduler::Schedule(int64_t delayMilliseconds, int64_t durationMilliseconds, int count, const Callback& func,
                        bool ignoreGamePause) {
  return Schedule(delayMilliseconds, durationMilliseconds, count, func, LocalClock(ignoreGamePause));
}

int Scheduler::Schedule(int64_t delayMilliseconds, int64_t durationMilliseconds, int count, const Callback& func,
                        TimeType timeType) {
  const int64_t base = BaseTime(timeType);
  const Ptr<Entry> entry = Make<Entry>();
  entry->id = IdentityBuilder::GetInstance().DistributionRuntimeID(GameConstants::GAME_ID_TYPE_SCHEDULER);
  entry->moment = base + delayMilliseconds;
  entry->duration = durationMilliseconds;
  // A count of 0 or less is stored as 0. The first run lowers it to -1, so it misses the test for
  // 0 in FireWhileDue and the run count does not cancel the timer.
  entry->count = std::max(count, 0);
  entry->func = func;
  entry->timeType = timeType;
  (timeType == TimeType::RealTime && base <= 0 ? lostRealtimeEntries : entries).push_back(entry);
  return entry->id;
}

void Scheduler::Unschedule(int id) {
  if (const Ref<Entry> entry = Find(id)) entry->Cancel();
}

Ref<Scheduler::Entry> Scheduler::Find(int id) const {
  for (const auto* list : {&entries, &lostRealtimeEntries}) {
    for (const Ptr<Entry>& entry : *list) {
      if (entry->id == id) return entry;
    }
  }
  return nullptr;
}

void Scheduler::AddListeners() { AddEventListener(MSG_GAME_PAUSE, {this, &Scheduler::OnGamePause}); }

void Scheduler::Update() {
  const int64_t localNow = TimeHelper::GetTimeStamp(true);
  const int64_t trustedNow = TimeHelper::GetRealTimeStamp();
  // By position, so that a timer scheduled by a callback is reached in the same pass.
  for (size_t i = 0; i < entries.size(); ++i) {
    // A copy of the pointer, because the callback may add timers and move the list, or clear it by
    // ChangeUser, while this entry is still in use.
    const Ptr<Entry> entry = entries[i];
    FireWhileDue(*entry, entry->timeType == TimeType::RealTime ? trustedNow : localNow);
  }
  // Removal waits until the loop is over, as erasing inside it would shift the positions.
  std::erase_if(entries, [](const Ptr<Entry>& entry) { return entry->Finished(); });
}

bool Scheduler::DueIn(const Entry& entry, int64_t now) const {
  return !entry.Finished() && !IsFrozen(entry) && now > 0 && now >= entry.moment;
}

void Scheduler::FireWhileDue(Entry& entry, int64_t now) {
  while (DueIn(entry, now)) {
    // Moment and count move on before the call, so the callback sees the state after this run.
    // With a moment of 1000, an interval of 100 and now at 1250, it fires for 1000, 1100 and 1200
    // and then stops at 1300.
    entry.moment += entry.duration;
    if (--entry.count == 0) entry.Cancel();
    const Entry* outer = std::exchange(firing, &entry);
    const int64_t outerNow = std::exchange(firingNow, now);
    entry.Fire();
    firing = outer;
    firingNow = outerNow;
    // Without an interval there is no catching up: it fires once a pass.
    if (entry.duration <= 0) return;
  }
}

bool Scheduler::FiresAgainInThisPass(int id) const {
  // Meant for use inside a callback: the moment already points to the next run, so being due by
  // the pass's own time means another run follows at once.
  return firing && firing->id == id && firing->duration > 0 && DueIn(*firing, firingNow);
}

void Scheduler::OnGamePause(bool pause) {
  gamePause = pause;
  const int64_t now = TimeHelper::GetTimeStamp(true);
  if (pause) {
    pausestamp = now;
    return;
  }
  // Paused at 10000 and resumed at 14000, a timer due at 12000 moves to 16000 and keeps its
  // remaining 2000. A resume with no pause before it shifts nothing.
  const int64_t pauseDuration = pausestamp == 0 ? 0 : now - pausestamp;
  for (const Ptr<Entry>& entry : entries) {
    if (entry->timeType == TimeType::LocalTimeConsiderPause) entry->moment += pauseDuration;
  }
  pausestamp = 0;
}

void Scheduler::OnRealtimeInfoChanged(bool isValid, int64_t curTime) {
  TimeHelper::realTimeValid = isValid;
  if (!isValid) return;
  // The list is emptied before the loop, so a later report of a valid time does not add the same
  // entries twice.
  for (const Ptr<Entry>& entry : std::exchange(lostRealtimeEntries, {})) {
    // The delay counts from now: 5000 with a current time of 1000000 becomes 1005000.
    entry->moment += curTime;
    entries.push_back(entry);
  }
}

void Scheduler::ChangeUser() {
  // A callback may be what logged out, so its own timer must not fire again either.
  for (const Ptr<Entry>& entry : entries) entry->Cancel();
  entries.clear();
  lostRealtimeEntries.clear();
  gamePause = false;
  pausestamp = 0;
  ++resets;
}

int64_t Scheduler::BaseTime(TimeType timeType) const {
  if (timeType == TimeType::RealTime) return TimeHelper::GetRealTimeStamp();
  // A delay asked for during a pause starts counting at the resume.
  if (timeType == TimeType::LocalTimeConsiderPause && gamePause) return pausestamp;
  return TimeHelper::GetTimeStamp(true);
}

bool Scheduler::IsFrozen(const Entry& entry) const {
  return gamePause && entry.timeType == TimeType::LocalTimeConsiderPause;
}

}  // namespace fern
