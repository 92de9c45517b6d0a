#pragma once

#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/draw/material.h"
#include "platform/text/font.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_style.h"

namespace fern::platform {

class DrawList;
class Picture;

// A text set into a box: its lines broken, aligned and ready to draw. Only drawing needs a window. Keep one for as long
// as its text, style and box stay the same.
class TextLayout {
 public:
  TextLayout() = default;
  TextLayout(std::string_view source, const TextStyle& style, const Rect& box);

  // The size that the text wants at its full size: on unbroken lines, or wrapped to `width` if that is above 0.
  static Vec2 Measure(std::string_view source, const TextStyle& style, float width = 0);

  // Round the lines, in the box's space.
  Rect Bounds() const { return bounds; }
  int LineCount() const { return lineCount; }
  // The size after shrinking.
  float FontSize() const { return fontSize; }
  // Counts characters and sprites, not tags.
  int CharacterCount() const { return static_cast<int>(text.characters.size()); }
  // Where a caret before this character meets the baseline; after the last one for any greater index.
  Vec2 CaretPosition(int index) const;

  const std::vector<RichText::Link>& Links() const { return text.links; }
  // The index of the link under a point of the box's space, or -1.
  int LinkAt(Vec2 point) const;

  // In the list's current transform. `visibleCharacters` of -1 draws them all.
  void Draw(DrawList& list, Color color, const Underlay& underlay = {}, const Look& look = {},
            int visibleCharacters = -1) const;

 private:
  // One character's measures as fractions of the text's size, and its place once set.
  struct Item {
    Font::Glyph glyph;
    Ptr<Picture> sprite;
    float advance = 0;
    Vec2 pen{0, 0};
    bool shown = false;
  };
  struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;
    float scale = 1;  // of its largest character
    bool splitsWord = false;
  };

  void Shape(std::string_view source, const TextStyle& style);
  Line NextLine(int begin, float width) const;
  std::vector<Line> BreakLines(float width) const;
  Vec2 Extent(const std::vector<Line>& lines) const;
  bool Fits(const TextStyle& style, Vec2 room) const;
  float FittingSize(const TextStyle& style, Vec2 room) const;
  void Cut(std::vector<Line>& lines, const TextStyle& style, Vec2 room);
  void Place(const std::vector<Line>& lines, const TextStyle& style, const Rect& box);
  void DrawGlyph(DrawList& list, int index, Vec2 offset, float dilate, Color color, const Look& look) const;
  void DrawCharacter(DrawList& list, int index, Color color, const Look& look) const;

  RichText text;
  std::vector<Item> items;
  Rect bounds;
  Vec2 endPen{0, 0};
  float lineGap = 0;
  float fontSize = 0;
  int lineCount = 0;
};

}  // namespace fern::platform
