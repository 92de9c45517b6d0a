#pragma once

#include <string_view>

#include "platform/widgets/widget.h"

namespace fern::platform {

class FieldSource;

// Distances inwards from the four edges of a rect.
struct Insets {
  // At the low and the high end of an axis; y runs upwards.
  float Low(Axis axis) const { return axis == Axis::X ? left : bottom; }
  float High(Axis axis) const { return axis == Axis::X ? right : top; }
  float Both(Axis axis) const { return Low(axis) + High(axis); }

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// "all", "horizontal,vertical" or "left,top,right,bottom".
void ReadField(const FieldSource& source, Insets& insets);

// A spot of a rect, as a fraction of its size from the bottom left.
struct Alignment {
  // Takes "left", "right", "bottom", "top" or "center"; false for any other word.
  bool MoveTo(std::string_view side);

  Vec2 fraction{0.5f, 0.5f};
};

// "center", "left", "top-right" and the like, or "x,y".
void ReadField(const FieldSource& source, Alignment& alignment);

inline float& Along(Vec2& vector, Axis axis) { return axis == Axis::X ? vector.x : vector.y; }
inline float Along(const Vec2& vector, Axis axis) { return axis == Axis::X ? vector.x : vector.y; }

}  // namespace fern::platform
