#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace fern::platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame. Positions are on the logical screen, from its bottom left.
struct Touch {
  bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  int fingerId = 0;  // small, and used again once the finger has lifted
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  bool fromWheel = false;  // one of the pair that turns the mouse wheel into a pinch; it presses nothing
};

// Escape is also the phone's back key.
enum class Key {
  Escape,
  Enter,
  Backspace,
  Delete,
  Tab,
  Space,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  BackQuote,
  Paste,
  SelectAll
};

// What the player does in this frame. The left mouse button is a finger; the wheel scrolls a list under the mouse, and
// is a two-finger pinch anywhere outside the interface.
class Input {
 public:
  // A finger shows one phase a frame, so even the quickest tap begins in one frame and ends in the next.
  static const std::vector<Touch>& Touches();
  // Where the mouse or the latest finger is.
  static Vec2 PointerPosition();
  // Notches turned over the interface; positive is away from the player.
  static float WheelDelta();

  // In the order pressed, repeats included.
  static const std::vector<Key>& PressedKeys();
  static const std::string& TypedText();
  // How much of the typed text came before each pressed key, so that a backspace in the same frame as the letters
  // after it takes the letter before it, not the last one typed.
  static const std::vector<size_t>& TextBeforeKeys();
  // Shows or hides the on-screen keyboard.
  static void SetTyping(bool typing);

  // The window and the playtest driver report here; it shows from the next frame on. `contact` is any number that tells
  // one finger from another.
  static void Press(Vec2 position, int64_t contact = 0);
  static void Move(Vec2 position, int64_t contact = 0);
  static void Release(int64_t contact = 0);
  static void CancelTouches();
  static void TurnWheel(Vec2 position, float notches);
  static void PressKey(Key key);
  static void Type(std::string_view text);

  // For the frame loop: takes in what was reported.
  static void BeginFrame();
};

}  // namespace fern::platform
