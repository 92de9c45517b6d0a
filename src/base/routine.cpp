/*
 * Runs coroutines a step at a time and schedules the started ones over frames. Step descends
 * through awaited children to the innermost routine, and Waiting reports that one's wait.
 * RoutineRunner copies the wait after each resume; Tick counts it down, while EndFrame serves
 * end-of-frame waits and then drops stopped routines.
 */
#include "base/routine.h"

#include <utility>

namespace fern {

Routine Routine::promise_type::get_return_object() {
  Routine routine;
  routine.handle = Handle::from_promise(*this);
  return routine;
}

void Routine::promise_type::unhandled_exception() { error = std::current_exception(); }

std::suspend_always Routine::promise_type::await_transform(Wait next) {
  wait = next;
  return {};
}

// Only records the child and suspends; the loop in Step then sees it and starts it within the same
// call.
Routine::promise_type::Nested Routine::promise_type::await_transform(Routine&& inner) {
  child = &inner;
  return {*this};
}

void Routine::promise_type::Nested::await_resume() const {
  // Clearing the error as it is rethrown lets the parent catch it; left set, it would be thrown
  // again by Step after the resume.
  if (parent.error) std::rethrow_exception(std::exchange(parent.error, nullptr));
}

Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  std::swap(handle, other.handle);
  return *this;
}

Routine::~Routine() {
  if (handle) handle.destroy();
}

bool Routine::Step() {
  if (Finished()) return false;
  // The frame is held here while it runs, so that the routine may reassign the variable that it was stepped through.
  Routine running = std::move(*this);
  promise_type& state = running.handle.promise();
  do {
    if (state.child) {
      try {
        // A child still waiting keeps its parent suspended.
        if (state.child->Step()) break;
      } catch (...) {
        state.error = std::current_exception();
      }
      state.child = nullptr;
    }
    // With the child gone or failed, the parent goes on, and a failure surfaces at its co_await.
    // It may await a new child, hence the loop.
    running.handle.resume();
    if (state.error) std::rethrow_exception(state.error);
  } while (state.child);
  // An empty handle means nobody reassigned this variable during the run, so the frame goes back.
  // Otherwise the new routine stays and the old frame dies with the local.
  if (!handle) *this = std::move(running);
  return !Finished();
}

bool Routine::Finished() const { return !handle || handle.done(); }

Wait Routine::Waiting() const {
  if (Finished()) return {};
  const promise_type& state = handle.promise();
  return state.child ? state.child->Waiting() : state.wait;
}

RunningRoutine::RunningRoutine(const Object* routineOwner, Routine body)
    : owner(routineOwner), routine(std::move(body)) {}

void RunningRoutine::Stop() {
  stopped = true;
  Expire();
}

bool RunningRoutine::Running() {
  // The owner's death is noticed only here, so asking can also stop the routine. A null owner
  // counts as gone: such a routine never takes its first step.
  if (!owner) Stop();
  return !stopped;
}

RoutineRunner& RoutineRunner::Main() {
  static auto* runner = new RoutineRunner();
  return *runner;
}

Ref<RunningRoutine> RoutineRunner::Start(const Object* owner, Routine routine) {
  const Ptr<RunningRoutine> running = Make<RunningRoutine>(owner, std::move(routine));
  routines.push_back(running);
  if (running->Running()) Resume(*running);
  return running;
}

void RoutineRunner::StopAll(const Object* owner) {
  for (const Ptr<RunningRoutine>& running : routines) {
    if (running->owner == owner) running->Stop();
  }
}

void RoutineRunner::Tick(float scaledDelta, float realDelta) {
  // A resumed routine may start others and grow the vector, so this walks by index. Newcomers
  // carry the current frame number and are skipped.
  for (size_t i = 0; i < routines.size(); ++i) {
    RunningRoutine& running = *routines[i];
    Wait& wait = running.wait;
    if (!running.Running() || running.waitingSince == frame || wait.kind == Wait::Kind::EndOfFrame) continue;
    wait.seconds -= wait.kind == Wait::Kind::RealSeconds ? realDelta : scaledDelta;
    // The slack keeps rounding from adding a frame to a wait that is a whole number of frames.
    if (wait.seconds <= 1e-4f) Resume(running);
  }
}

void RoutineRunner::EndFrame() {
  ++frame;
  const size_t count = routines.size();
  for (size_t i = 0; i < count; ++i) {
    RunningRoutine& running = *routines[i];
    if (!running.Running() || running.wait.kind != Wait::Kind::EndOfFrame) continue;
    Resume(running);
    // Resume stamped the advanced frame number, which the next Tick would skip. If frame went from
    // 7 to 8, the stamp becomes 7 and that Tick, still at 8, counts the wait.
    running.waitingSince = frame - 1;
  }
  std::erase_if(routines, [](const Ptr<RunningRoutine>& running) { return !running->Running(); });
}

void RoutineRunner::Resume(RunningRoutine& running) {
  try {
    if (!running.routine.Step()) running.Stop();
  } catch (const std::exception& error) {
    running.Stop();
    if (!onError) throw;
    onError(error);
  }
  running.wait = running.routine.Waiting();
  running.waitingSince = frame;
}

Ref<RunningRoutine> StartRoutine(const Object* owner, Routine routine) {
  return RoutineRunner::Main().Start(owner, std::move(routine));
}

void StopRoutine(const Ref<RunningRoutine>& routine) {
  if (routine) routine->Stop();
}

void StopRoutines(const Object* owner) { RoutineRunner::Main().StopAll(owner); }

}  // namespace fern
