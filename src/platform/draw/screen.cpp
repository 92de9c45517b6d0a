/*
 * Converts between the window's pixels and a logical screen of fixed height, and tells listeners
 * when the width or insets are set anew.
 */
#include "platform/draw/screen.h"

#include <algorithm>

#include "base/numbers.h"

namespace fern::platform {

namespace {

int logicalWidth = 1920;
float unitsPerWindowPixel = 1;
float leftInset = 0;
float rightInset = 0;

}  // namespace

int Screen::Width() { return logicalWidth; }

Rect Screen::SafeArea() { return {leftInset, 0, logicalWidth - leftInset - rightInset, kHeight}; }

void Screen::SetWindowSize(int width, int height) {
  // A height of 0 would divide by zero below, so the last good size stays.
  if (width <= 0 || height <= 0) return;
  unitsPerWindowPixel = static_cast<float>(kHeight) / height;
  const int newWidth = std::max(1, RoundToInt(width * unitsPerWindowPixel));
  // The scale is already updated by now, as it can change while the width does not: 1280 by 720
  // gives 1.5 units a pixel and 1920 by 1080 gives 1, both 1920 wide.
  if (newWidth == logicalWidth) return;
  logicalWidth = newWidth;
  OnChanged()();
}

void Screen::SetSafeInsets(float left, float right) {
  leftInset = left;
  rightInset = right;
  OnChanged()();
}

Vec2 Screen::FromWindow(Vec2 position) {
  // Window positions count downwards and logical ones upwards, so y is turned over.
  return {position.x * unitsPerWindowPixel, kHeight - position.y * unitsPerWindowPixel};
}

Event<void()>& Screen::OnChanged() {
  static Event<void()> changed;
  return changed;
}

}  // namespace fern::platform
