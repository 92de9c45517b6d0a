/*
 * Runs the frame loop and keeps its state: plugged-in steps, focus, pause and quitting. Run takes
 * in the system's events before each frame and, unless paused, calls Step, which moves the clock
 * on, polls for finished outside work and goes through the phases in a fixed order. Quit only
 * raises a flag, which the loop tests before the next frame and then ends in Shutdown.
 */
#include "platform/app/application.h"

#include <SDL2/SDL.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "base/enums.h"
#include "base/lists.h"
#include "base/routine.h"
#include "platform/app/clock.h"
#include "platform/app/dispatcher.h"
#include "platform/app/log.h"
#include "platform/app/preferences.h"
#include "platform/assets/asset_store.h"
#include "platform/audio/mixer.h"
#include "platform/net/http_request.h"
#include "platform/scene/scene.h"

namespace fern::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kPausedPollInterval(50);
// A hurried frame still yields briefly, since loading is often waiting for another thread.
constexpr std::chrono::microseconds kHurriedRest(200);
// Stands in the order of FramePhase, whose numbers index both these names and the lists of steps;
// a new phase needs its name at the same place.
constexpr const char* kPhaseNames[] = {"services",    "input",  "update",  "motion",
                                       "late update", "layout", "drawing", "the end of the frame"};

struct AppState {
  AppState() {
    RoutineRunner::Main().onError.Add([](const std::exception& error) { Log::Exception(error, "a routine"); });
  }

  std::array<std::vector<Action<>>, std::size(kPhaseNames)> steps;
  Event<void(const SDL_Event&)> onSystemEvent;
  Event<void(bool)> onFocus;
  Event<void(bool)> onPause;
  Event<void()> onQuit;
  int frameRate = 30;
  bool hurried = false;
  bool focused = true;
  bool paused = false;
  bool shutDown = false;
};

// Made at first use and never deleted, so it can still be reached while static objects are
// destroyed at exit.
AppState& State() {
  static auto* state = new AppState;
  return *state;
}

// Atomic, because the signal handlers set in Run write it too.
std::atomic<bool> quitRequested = false;

void RunPhase(FramePhase phase) {
  // A copy, so that a step may call AddStep for this very phase; the newcomer runs from the
  // phase's next round.
  const std::vector<Action<>> steps = State().steps[ToNumber(phase)];
  for (const Action<>& step : steps) Guarded(kPhaseNames[ToNumber(phase)], step);
}

// Losing the focus leaves the loop running, while minimizing pauses it. Several events may
// announce one return; SetPaused ignores the repeats.
void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return Application::SetPaused(false);
  }
}

void PumpSystemEvents() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) Application::Quit();
    if (event.type == SDL_APP_WILLENTERBACKGROUND) Application::SetPaused(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) Application::SetPaused(false);
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
    // Listeners get every event, including those handled above, and by then the pause and focus
    // state is up to date.
    Guarded("input", [&] { State().onSystemEvent(event); });
  }
}

}  // namespace

std::string_view Application::Version() { return "1.5.0"; }

void Application::AddStep(FramePhase phase, const Action<>& step) {
  std::vector<Action<>>& steps = State().steps[ToNumber(phase)];
  // Drops steps that have become empty, then adds the new one unless it is listed already, so
  // plugging a step in twice runs it once a frame.
  std::erase_if(steps, [](const Action<>& known) { return !known; });
  if (!Contains(steps, step)) steps.push_back(step);
}

Event<void(const SDL_Event&)>& Application::OnSystemEvent() { return State().onSystemEvent; }

void Application::Run() {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { quitRequested = true; });
  AppState& state = State();
  SteadyClock::time_point nextDraw = SteadyClock::now();
  // The pump is also the loop's increment, so the continue below still reaches it: this is how a
  // paused game learns that it is to go on.
  for (PumpSystemEvents(); !quitRequested; PumpSystemEvents()) {
    if (state.paused) {
      std::this_thread::sleep_for(kPausedPollInterval);
      continue;
    }
    const SteadyClock::time_point now = SteadyClock::now();
    const bool due = now >= nextDraw;
    // At 30 frames a second draws are 33.3 ms apart. One due at 0 that starts at 5 ms leaves the
    // next at 33.3, so small delays don't add up; one that starts at 100 ms sets the next to 100,
    // so missed draws are not made up for.
    if (due) nextDraw = std::max(now, nextDraw + std::chrono::nanoseconds(std::chrono::seconds(1)) / state.frameRate);
    Step(due);
    // Reading the flag clears it, so each hurried frame needs its own call of Hurry. The frame
    // after it may come before nextDraw and is then stepped without drawing.
    if (std::exchange(state.hurried, false)) {
      std::this_thread::sleep_for(kHurriedRest);
    } else {
      std::this_thread::sleep_until(nextDraw);
    }
  }
  Shutdown();
}

void Application::Step(bool draw) {
  const int frameRate = State().frameRate;
  // Must come before BeginFrame, which measures how far the clock has moved since the last frame.
  if (Clock::IsManual()) Clock::Advance(1.0 / frameRate);
  Clock::BeginFrame();

  HttpRequest::Poll();
  AssetStore::Poll();
  Mixer::Tick(Clock::UnscaledDeltaTime());
  Dispatcher::Drain();
  RunPhase(FramePhase::Services);
  RunPhase(FramePhase::Input);

  Scene::FixedUpdate(Clock::DeltaTime());
  Scene::Update();
  RoutineRunner::Main().Tick(Clock::DeltaTime(), Clock::UnscaledDeltaTime());
  RunPhase(FramePhase::Update);
  RunPhase(FramePhase::Motion);
  Scene::LateUpdate();
  RunPhase(FramePhase::LateUpdate);
  // What has been doomed so far is neither laid out nor drawn once more.
  Guarded("destroying nodes", &Scene::DestroyDoomed);
  RunPhase(FramePhase::Layout);
  if (draw) RunPhase(FramePhase::Draw);

  RoutineRunner::Main().EndFrame();
  RunPhase(FramePhase::EndOfFrame);
  // A second round, for nodes doomed during layout, drawing or the end of the frame.
  Guarded("destroying nodes", &Scene::DestroyDoomed);
  FreeReleasedObjects();
}

int Application::TargetFrameRate() { return State().frameRate; }
// At least 1, since Run and Step divide by the rate.
void Application::SetTargetFrameRate(int framesPerSecond) { State().frameRate = std::max(1, framesPerSecond); }
void Application::Hurry() { State().hurried = true; }
void Application::SetKeepScreenAwake(bool keepAwake) { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

Event<void(bool)>& Application::OnFocus() { return State().onFocus; }
Event<void(bool)>& Application::OnPause() { return State().onPause; }
Event<void()>& Application::OnQuit() { return State().onQuit; }

void Application::SetFocused(bool focused) {
  if (std::exchange(State().focused, focused) == focused) return;
  Scene::SendFocus(focused);
  Guarded("focus", [focused] { OnFocus()(focused); });
}

// Saving comes last, so that preferences changed by components or listeners on the way into the
// background are kept. Resuming saves nothing.
void Application::SetPaused(bool paused) {
  if (std::exchange(State().paused, paused) == paused) return;
  Mixer::SetInBackground(paused);
  Scene::SendPause(paused);
  Guarded("pause", [paused] { OnPause()(paused); });
  if (paused) Preferences::Save();
}

void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }

void Application::Shutdown() {
  if (std::exchange(State().shutDown, true)) return;
  // Makes QuitRequested true for whoever is told below, even when Shutdown was called without
  // Quit.
  quitRequested = true;
  Scene::SendQuit();
  Guarded("quit", OnQuit());
  Preferences::Save();
}

}  // namespace fern::platform
