#pragma once

#include "base/event.h"
#include "base/geometry.h"

namespace fern::platform {

// The logical screen: 1080 units high and as wide as the window's shape makes it, with the origin at the bottom left.
// Without a window it is 1920 wide.
class Screen {
 public:
  static constexpr int kHeight = 1080;

  static int Width();
  static int Height() { return kHeight; }
  static Vec2 Size() { return Vec2(Width(), kHeight); }
  static float Aspect() { return static_cast<float>(Width()) / kHeight; }
  // The part that no notch or rounded corner hides.
  static Rect SafeArea();

  // The window reports its size here.
  static void SetWindowSize(int width, int height);
  static void SetSafeInsets(float left, float right);
  // From a position in the window, counted from its top left.
  static Vec2 FromWindow(Vec2 position);

  // Told when the width or the safe area changes.
  static Event<void()>& OnChanged();
};

}  // namespace fern::platform
