#pragma once

#include <string_view>

#include "base/event.h"

union SDL_Event;

namespace fern::platform {

// The steps of a frame, in order. The engine's own work of a phase comes before what is plugged into it.
enum class FramePhase {
  Services,    // network replies, finished loads, sound, the dispatcher
  Input,       // pointers and keys
  Update,      // components' Start, FixedUpdate and Update, then routines
  Motion,      // tweens, clips, skeletons, particles
  LateUpdate,  // components' LateUpdate
  Layout,      // rect layout
  Draw,        // skipped on frames that nobody sees
  EndOfFrame,  // waiting routines; after it doomed nodes are destroyed and released objects freed
};

// The frame loop and the program's life.
class Application {
 public:
  static std::string_view Version();

  // Plugs a step into every frame. An exception in it is logged and ends that step only.
  static void AddStep(FramePhase phase, const Action<>& step);
  // The window's raw events, for the engine's input and drawing.
  static Event<void(const SDL_Event&)>& OnSystemEvent();

  // Runs frames at the target rate until the game quits.
  static void Run();
  // Runs one frame. On a manual clock it lasts exactly one frame at the target rate.
  static void Step(bool draw = false);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  // The same for the next frame alone.
  static void Hurry();
  static void SetKeepScreenAwake(bool keepAwake);

  // Components hear of these first, then the listeners here, and then the preferences are saved.
  static Event<void(bool)>& OnFocus();
  static Event<void(bool)>& OnPause();
  static Event<void()>& OnQuit();
  static void SetFocused(bool focused);
  static void SetPaused(bool paused);

  // Asks the loop to end after this frame, as closing the window or SIGTERM does.
  static void Quit();
  static bool QuitRequested();
  // Tells everyone that the program is ending, once.
  static void Shutdown();
};

}  // namespace fern::platform
