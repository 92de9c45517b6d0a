#pragma once

#include <string>

#include "base/color.h"
#include "base/enums.h"
#include "base/geometry.h"
#include "base/object.h"

namespace fern::platform {

class Font;
class Material;

enum class TextAlign { Left, Center, Right };
FERN_ENUM_NAMES(TextAlign, Left, Center, Right)

enum class TextVerticalAlign { Top, Middle, Bottom };
FERN_ENUM_NAMES(TextVerticalAlign, Top, Middle, Bottom)

// What becomes of lines that don't fit the box.
enum class TextOverflow { Overflow, Truncate, Ellipsis };
FERN_ENUM_NAMES(TextOverflow, Overflow, Truncate, Ellipsis)

// Everything that decides where a text's letters go. Sizes are in the units of the text's box.
struct TextStyle {
  Ptr<Font> font;  // none: the default font
  float size = 36;
  float minSize = 0;  // above 0, the text shrinks as far as this to fit its box
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  TextOverflow overflow = TextOverflow::Overflow;
  bool wrap = true;
  bool richText = true;        // false shows tags as they are typed
  float characterSpacing = 0;  // in hundredths of the size
  float lineSpacing = 0;       // likewise
  std::string spriteAsset;     // the inline sprites of <sprite=0>

  bool operator==(const TextStyle&) const = default;
};

// A copy of the letters drawn beneath them: an outline when dilated, a shadow when offset. A dilate or an offset of 1
// is a twelfth of the text's size.
struct Underlay {
  Color color = Color::Clear();
  Vec2 offset{0, 0};
  float dilate = 0;

  // From "_UnderlayColor", "_UnderlayOffsetX", "_UnderlayOffsetY" and "_UnderlayDilate".
  static Underlay Of(const Material& material);
  bool operator==(const Underlay&) const = default;
};

}  // namespace fern::platform
