/*
 * Feeds SDL's mouse, finger, wheel and key events to Input and puts pointer processing into the
 * frame loop. OnSystemEvent sorts the events by type as they arrive; in the Input phase
 * ProcessInput then begins Input's frame before InputModule works on it. The left mouse button is
 * passed on as one more contact beside the fingers.
 */
#include "platform/input/install_input.h"

#include <SDL.h>

#include <optional>

#include "platform/app/application.h"
#include "platform/draw/screen.h"
#include "platform/input/collider.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"
#include "platform/scene/component_registry.h"

namespace fern::platform {
namespace {

// The mouse's press, move and release must share one id to belong to the same contact.
constexpr int64_t kMouseContact = -1;

std::optional<Key> KeyOf(const SDL_Keysym& symbol) {
  switch (symbol.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_BACKQUOTE: return Key::BackQuote;
    // Without Ctrl, Windows or Command held, V and A give no key here; as typed letters they come
    // through SDL_TEXTINPUT.
    case SDLK_v: return symbol.mod & (KMOD_CTRL | KMOD_GUI) ? std::optional(Key::Paste) : std::nullopt;
    case SDLK_a: return symbol.mod & (KMOD_CTRL | KMOD_GUI) ? std::optional(Key::SelectAll) : std::nullopt;
    default: return std::nullopt;
  }
}

void OnMouseButton(const SDL_MouseButtonEvent& button) {
  // SDL also makes mouse events out of touches. OnFinger takes the touches themselves, so these
  // would count each one twice.
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = Screen::FromWindow(Vec2(button.x, button.y));
  if (button.state == SDL_PRESSED) return Input::Press(position, kMouseContact);
  // The move comes first so that the contact ends where the button came up.
  Input::Move(position, kMouseContact);
  Input::Release(kMouseContact);
}

void OnFinger(const SDL_TouchFingerEvent& finger) {
  // A track pad also reports fingers, but they aren't on the screen.
  if (finger.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL's finger coordinates run from 0 to 1 with y downwards: y 0.25 on a screen 1000 high
  // becomes 750 from the bottom.
  const Vec2 position = Vec2(finger.x, 1 - finger.y) * Screen::Size();
  if (finger.type == SDL_FINGERDOWN) return Input::Press(position, finger.fingerId);
  Input::Move(position, finger.fingerId);
  if (finger.type == SDL_FINGERUP) Input::Release(finger.fingerId);
}

void OnSystemEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return Input::Move(Screen::FromWindow(Vec2(event.motion.x, event.motion.y)), kMouseContact);
    case SDL_MOUSEWHEEL: return Input::TurnWheel(Input::PointerPosition(), event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return OnFinger(event.tfinger);
    case SDL_TEXTINPUT: return Input::Type(event.text.text);
    case SDL_KEYDOWN:
      // Repeats aren't filtered out, so a held key is pressed again with each one.
      if (const std::optional<Key> key = KeyOf(event.key.keysym)) Input::PressKey(*key);
      return;
    default: return;
  }
}

void OnPause(bool paused) {
  // The lift of a finger may go unreported while the app is paused, which would leave its press
  // hanging.
  if (paused) Input::CancelTouches();
}

void ProcessInput() {
  Input::BeginFrame();
  InputModule::ProcessFrame();
}

}  // namespace

void InstallInput() {
  ComponentRegistry::Register<InputModule, BoxCollider, PolygonCollider>();
  Application::OnSystemEvent().Add(&OnSystemEvent);
  Application::OnPause().Add(&OnPause);
  Application::AddStep(FramePhase::Input, &ProcessInput);
}

}  // namespace fern::platform
