#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "platform/draw/renderer.h"
#include "platform/text/text_layout.h"
#include "platform/text/text_style.h"

namespace fern::platform {

// A rich text in the world. Its sizes are in pixels, 100 to the unit, like those of the pictures beside it.
class WorldText : public Renderer {
 public:
  static constexpr float kPixelsPerUnit = 100;

  void Describe(Fields& fields) override;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  const TextStyle& Style() const { return style; }
  // To change any part of the style: text.EditStyle().size = 40.
  TextStyle& EditStyle();
  // The box, centred on the node. A side of 0 fits the text, which then does not wrap or shrink that way.
  Vec2 Box() const { return box; }
  void SetBox(Vec2 value);

  // The size that the text wants, wrapped to the box's width if it has one.
  Vec2 PreferredSize() const;
  const TextLayout& Layout() const;

  Rect LocalBounds() const override;
  void Draw(DrawList& list) override;

  Color color;
  Underlay underlay;  // a material with an underlay of its own takes its place
  int maxVisibleCharacters = -1;

 private:
  void Changed();

  std::string text;
  TextStyle style;
  Vec2 box{0, 0};
  mutable std::optional<TextLayout> layout;
};

}  // namespace fern::platform
