#pragma once

#include <coroutine>
#include <exception>
#include <vector>

#include "base/event.h"
#include "base/object.h"

namespace fern {

// What a suspended routine is waiting for.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
};

inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Scaled game time. Always lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

// Work spread over frames: a coroutine that awaits a Wait or another Routine. Nothing of it runs until it is handed to
// StartRoutine, awaited, or stepped by hand. Take arguments by value, and never write one as a capturing lambda.
//
//   Routine Door::Blink() { Show(); co_await Seconds(0.5f); Hide(); }
//   StartRoutine(this, Blink());
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct Nested {
      promise_type& parent;
      bool await_ready() const { return false; }
      void await_suspend(std::coroutine_handle<>) const {}
      void await_resume() const;
    };

    Routine get_return_object();
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception();
    std::suspend_always await_transform(Wait next);
    Nested await_transform(Routine&& inner);

    Wait wait;
    Routine* child = nullptr;  // lives in this coroutine's frame while it is awaited
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // Runs to the next wait, whatever the last one asked for. False once the routine has ended. An exception passes to
  // the caller and leaves the routine finished.
  bool Step();
  bool Finished() const;
  Wait Waiting() const;

 private:
  using Handle = std::coroutine_handle<promise_type>;

  Handle handle;
};

// A started routine. A Ref to it tests true until it ends or is stopped.
class RunningRoutine : public Object {
 public:
  RunningRoutine(const Object* routineOwner, Routine body);

  // Safe from inside the routine itself, which then runs on to its next wait.
  void Stop();

 private:
  friend class RoutineRunner;

  bool Running();

  Ref<const Object> owner;
  Routine routine;
  Wait wait;
  unsigned waitingSince = 0;  // a frame number
  bool stopped = false;
};

// Resumes started routines when their waits are over. The frame loop drives the one that StartRoutine uses.
class RoutineRunner {
 public:
  static RoutineRunner& Main();

  Ref<RunningRoutine> Start(const Object* owner, Routine routine);
  void StopAll(const Object* owner);

  // Once a frame, in this order. A routine started in a frame is first resumed by the next frame's Tick.
  void Tick(float scaledDelta, float realDelta);
  void EndFrame();

  // Told when a routine throws; that routine ends and the others go on. With no listener the exception passes on.
  Event<void(const std::exception&)> onError;

 private:
  void Resume(RunningRoutine& running);

  std::vector<Ptr<RunningRoutine>> routines;
  unsigned frame = 0;
};

// Runs the routine's first step at once and the rest on later frames, for as long as the owner lives.
Ref<RunningRoutine> StartRoutine(const Object* owner, Routine routine);
// Does nothing when the routine has already ended.
void StopRoutine(const Ref<RunningRoutine>& routine);
void StopRoutines(const Object* owner);

}  // namespace fern
