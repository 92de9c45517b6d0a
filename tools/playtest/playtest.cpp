/*
 * Drives the game frame by frame on a manual clock, from launch through a guest's sign-in to
 * quitting. Frames, Wait, WaitUntil and Away all go through Step, which lets background work
 * finish, runs one frame and then throws the errors logged so far. OnLog sorts those errors as
 * they come, so ExpectError has to be called before the error it is meant for. A clock file in the
 * data folder carries the time from one run to the next.
 */
#include "playtest/playtest.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/launch.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/parse.h"
#include "checkin_mail/check_in_control.h"
#include "core/game_constants.h"
#include "core/states/game_control.h"
#include "pack/packer.h"
#include "platform/app/application.h"
#include "platform/app/background_work.h"
#include "platform/app/clock.h"
#include "platform/app/device.h"
#include "platform/app/files.h"
#include "platform/app/log.h"
#include "platform/app/random.h"
#include "platform/audio/mixer.h"
#include "platform/draw/window.h"
#include "platform/net/http_request.h"
#include "tutorial/tutorial.h"

namespace fern {

using namespace platform;

namespace {

constexpr int64_t kFirstMorning = 1'767'607'200'000;  // Monday 5 January 2026, 10:00 UTC
constexpr std::string_view kClockFile = "playtest-clock";
constexpr std::chrono::seconds kPatience(20);
constexpr float kStartSeconds = 120;
constexpr std::string_view kAgreeBox = "UILoginView/toggle_Agree";
constexpr std::string_view kGuestButton = "UILoginView/btn_Guest";

// All the faults that the packer returns go into one Error, a line each, so a single run shows the
// whole list.
void LayContentOver(const Path& overlay) {
  const std::vector<std::string> faults = pack::PackOver(Files::ContentFolder(), overlay, Files::MakeTemporaryFolder());
  if (!faults.empty()) throw Error(Join(faults, "\n"));
}

// Waits in real time, on the steady clock. The deadline is set before the requests are awaited, so
// both waits share it: requests that take 15 of the 20 seconds leave 5 for the other work. Running
// out only logs a warning.
void LetBackgroundFinish() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  bool finished = HttpRequest::WaitForAll(kPatience.count());
  while (finished && BackgroundWork::Any()) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    finished = std::chrono::steady_clock::now() < deadline;
  }
  if (!finished) Log::Warning("work in the background is taking too long, so time moves on without it");
}

bool StateHasLoaded(int stateId) {
  const Ptr<GameState> state = GameControl::Self() ? GameControl::Self()->CurrentState() : nullptr;
  return state && GameControl::GetCurrentStateId() == stateId && state->IsLoaded();
}

}  // namespace

// A data folder that is used again carries on from the time at which its last run quit.
Playtest::Playtest(const PlaytestOptions& options) : monkey(options.seed) {
  if (!options.content.empty()) LayContentOver(options.content);
  const Path dataFolder = options.dataFolder.empty() ? Files::MakeTemporaryFolder() : options.dataFolder;
  // Where the clock file gives no number, the run starts at kFirstMorning.
  Clock::UseManual(TryParseLong(Files::Read(dataFolder / kClockFile)).value_or(kFirstMorning));
  Clock::SetTimeZone(0);
  Random::Seed(options.seed);
  Device::SetLocale("en", "US");
  // The listener, like the clock, seed and locale, is in place before the launch, so the start
  // already runs under them. Errors logged by the launch are kept until the next Step or Quit
  // throws them.
  Log::OnEntry().Add({&listener, [this](const LogEntry& entry) { OnLog(entry); }});
  platform::Mixer::SetRecording(true);
  launch = std::make_unique<Launch>(LaunchOptions{.dataFolder = dataFolder,
                                                  .servicesUrl = options.servicesUrl,
                                                  .offline = options.offline,
                                                  .console = options.console});
  Tutorial::GetInstance().SkipTutorial(!options.guides);
  CheckInControl::LeaveClosed(!options.checkIn);
}

Playtest::~Playtest() {
  try {
    Quit();
  } catch (const Error& error) {
    std::fprintf(stderr, "while quitting: %s\n", error.what());
    // The Error caught here no longer counts as uncaught, so anything above zero means the stack
    // is unwinding from another exception. That one is left to reach its own handler instead of
    // being cut short by an exit.
    if (std::uncaught_exceptions() == 0) std::exit(EXIT_FAILURE);
  }
}

const std::vector<platform::Cue>& Playtest::Sounds() { return platform::Mixer::Cues(); }

void Playtest::Start() { RunToState(GameConstants::GAME_STATE_HEROIC_INSTANCE); }

void Playtest::RunToState(int stateId) {
  const double deadline = Clock::RealTimeSinceStartup() + kStartSeconds;
  bool signedIn = false;
  while (!StateHasLoaded(stateId)) {
    if (Clock::RealTimeSinceStartup() > deadline) {
      throw Error(
          Format("the game did not reach state {0}, but stays in {1}", stateId, GameControl::GetCurrentStateId()));
    }
    Frames();
    // When the login screen is itself the goal, nothing may be tapped there.
    if (signedIn || stateId == GameConstants::GAME_STATE_LOGIN) continue;
    if (!StateHasLoaded(GameConstants::GAME_STATE_LOGIN)) continue;
    Wait(1);  // the screen slides in, and a returning player passes straight through
    // Set even if the taps below are then skipped: sign-in is tried once in a call, and afterwards
    // the loop only runs frames until the state has loaded or time is up.
    signedIn = true;
    if (!StateHasLoaded(GameConstants::GAME_STATE_LOGIN)) continue;
    Tap(kAgreeBox);
    Tap(kGuestButton);
  }
}

void Playtest::Quit() {
  if (HasQuit()) return;
  LetBackgroundFinish();
  // The time is written while the game still exists, and errors are thrown only after it is gone,
  // so those from its shutdown are included. Should that throw, HasQuit is already true and the
  // destructor's Quit does nothing.
  KeepTheClock();
  launch.reset();
  ThrowLoggedErrors();
}

void Playtest::KeepTheClock() const {
  Files::Write(Files::DataFolder() / kClockFile, ToText(Clock::UnixMilliseconds()));
}

// Only moves the time in the file, so it belongs after the earlier run has quit, whose Quit would
// overwrite it. From 1'767'607'200'000, a stay of 1.5 seconds writes 1'767'607'201'500.
void Playtest::StayClosed(const std::filesystem::path& dataFolder, double seconds) {
  const int64_t quitAt = TryParseLong(Files::Read(dataFolder / kClockFile)).value_or(kFirstMorning);
  Files::Write(dataFolder / kClockFile, ToText(quitAt + static_cast<int64_t>(seconds * 1000)));
}

void Playtest::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) Step();
}

// Rounds to whole frames: at a target of 60 a second, 0.5 s is 30 frames and 0.005 s is none.
void Playtest::Wait(float seconds) { Frames(RoundToInt(seconds * static_cast<float>(Application::TargetFrameRate()))); }

void Playtest::WaitUntil(std::string_view what, const std::function<bool()>& reached, float maxSeconds) {
  const double deadline = Clock::RealTimeSinceStartup() + maxSeconds;
  // The condition is tested before the first frame and ahead of the deadline, so one that already
  // holds costs no frame, and one met by the last frame still counts.
  while (!reached()) {
    if (Clock::RealTimeSinceStartup() >= deadline)
      throw Error(Format("waited {0} s in vain for {1}", maxSeconds, what));
    Step();
  }
}

void Playtest::Away(double seconds) {
  Step();
  Application::SetFocused(false);
  Application::SetPaused(true);
  // Work begun before the pause ends at the old time, before the clock jumps.
  LetBackgroundFinish();
  Clock::Advance(seconds);
  Application::SetPaused(false);
  Application::SetFocused(true);
  Step();
}

void Playtest::Shot(const std::filesystem::path& file) {
  Window::SaveScreenshot(file);
  ThrowLoggedErrors();
}

void Playtest::ExpectError(std::string_view text) { expectedTexts.emplace_back(text); }

void Playtest::Step() {
  // A quit that the game itself asks for leaves the launch in place, so HasQuit alone would not
  // notice it.
  if (HasQuit() || Application::QuitRequested()) throw Error("the game has quit");
  LetBackgroundFinish();
  const auto start = std::chrono::steady_clock::now();
  Application::Step();
  if (frameSeconds)
    frameSeconds->push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  ThrowLoggedErrors();
}

void Playtest::ThrowLoggedErrors() {
  // The exchange empties the list before the throw, so the same errors are not reported again by a
  // later call or by the destructor.
  if (!errors.empty()) throw Error("the game logged: " + Join(std::exchange(errors, {}), "; "));
}

void Playtest::OnLog(const LogEntry& entry) {
  if (!entry.IsError()) return;
  const bool expected = std::ranges::any_of(
      expectedTexts, [&entry](const std::string& text) { return ContainsText(entry.message, text); });
  (expected ? expectedErrors : errors).push_back(entry.message);
}

}  // namespace fern
