/*
 * Breaks a styled text into lines, fits them to a box and draws them. Shape makes one item for
 * each parsed character, and the two lists share their indices from then on. Advances and line
 * widths are fractions of the text's size, so another size can be tried by breaking the same items
 * against another width. The constructor runs in a fixed order: shape, choose the size, break, cut
 * what does not fit, then place, which is the step that gives items their pens and marks them
 * shown.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/lists.h"
#include "base/numbers.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/picture.h"
#include "platform/text/font_face.h"

namespace fern::platform {

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A text still fits a box that was made from its own measured size.
constexpr float kSlack = 0.05f;

// These are fractions of the text's size.
constexpr float kLineHeight = Font::kAscent + Font::kDescent;
// Underlay offsets and dilation come in twelfths of the size, so 3 means a quarter of it.
constexpr float kUnderlayUnit = 1.0f / 12;
constexpr float kBoldDilate = 0.025f;
constexpr float kItalicSlant = 0.2f;
// At a size of 20 a sprite is 22 high and starts 4 below the baseline.
constexpr float kSpriteHeight = 1.1f;
constexpr float kSpriteDrop = 0.2f;
constexpr float kRuleThickness = 0.07f;
constexpr float kUnderlineHeight = -0.17f;
constexpr float kStrikeHeight = 0.27f;

// The zero-width space counts as blank, so a text can offer a place to break without showing a
// gap.
bool IsBlank(char32_t code) {
  return code == ' ' || code == '\t' || code == '\n' || code == U'\u3000' || code == U'\u200B';
}

// Chinese and Japanese are written without blanks, and may be broken between any two characters.
bool IsIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // Closing marks may not begin a line, nor opening ones end it, even between ideographs.
  constexpr std::u32string_view kNeverFirst = U",.!?:;)]%，。！？：；、）》」』】”’…ー々";
  constexpr std::u32string_view kNeverLast = U"([（《「『【“‘";
  // Never before a blank, so blanks stay at the end of the line they follow.
  if (IsBlank(after)) return false;
  if (IsBlank(before)) return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  // A hyphen allows a break before a letter but not before a digit, so "well-known" may part while
  // "3-4" and "-5" stay whole.
  return IsIdeographic(before) || IsIdeographic(after) || (before == '-' && after > '9');
}

// Glyphs are drawn from a few sizes, so that a text that grows or a camera that zooms does not fill the cache.
int RasterSize(float pixels) {
  constexpr int kSizes[] = {12, 15, 18, 22, 26, 31, 37, 44, 52, 64, 80, 100, 128};
  const auto found = std::ranges::find_if(kSizes, [&](int size) { return size >= pixels; });
  // Rounds up, so that glyphs are shrunk and not stretched: 45 pixels uses 52. Above 128 one size,
  // 180, serves for everything.
  return found == std::end(kSizes) ? 180 : *found;
}

}  // namespace

TextLayout::TextLayout(std::string_view source, const TextStyle& style, const Rect& box) {
  Shape(source, style);
  const Vec2 room = box.Size() + kSlack;
  fontSize = FittingSize(style, room);
  // Written this way round so that a size that is not a number stops here too, before the
  // divisions below.
  if (!(fontSize > 0)) return;

  // A box 300 wide at size 30 leaves about 10 for a line. A box without width is taken as having
  // no limit.
  std::vector<Line> lines = BreakLines(style.wrap && box.width > 0 ? room.x / fontSize : kUnlimited);
  // Cut changes items as well as lines, so it has to come before Place reads their advances.
  if (style.overflow != TextOverflow::Overflow) Cut(lines, style, room / fontSize);
  Place(lines, style, box);
}

// Measures at the style's full size; shrinking to fit and cutting play no part here.
Vec2 TextLayout::Measure(std::string_view source, const TextStyle& style, float width) {
  if (source.empty() || !(style.size > 0)) return {0, 0};
  TextLayout layout;
  layout.Shape(source, style);
  return layout.Extent(layout.BreakLines(style.wrap && width > 0 ? (width + kSlack) / style.size : kUnlimited)) *
         style.size;
}

Vec2 TextLayout::CaretPosition(int index) const {
  // An index outside the text gets the place after the last character laid out.
  return index >= 0 && index < Count(items) ? items[index].pen : endPen;
}

int TextLayout::LinkAt(Vec2 point) const {
  for (int i = 0; i < Count(items); ++i) {
    const Item& item = items[i];
    if (!item.shown || text.characters[i].link < 0) continue;
    const float size = fontSize * text.characters[i].scale;
    // The advance already holds the character's scale and is multiplied by the font size alone,
    // while the height needs both.
    const Rect area{item.pen.x, item.pen.y - Font::kDescent * size, item.advance * fontSize, kLineHeight * size};
    if (area.Contains(point)) return text.characters[i].link;
  }
  return -1;
}

void TextLayout::Draw(DrawList& list, Color color, const Underlay& underlay, const Look& look,
                      int visibleCharacters) const {
  if (color.a <= 0) return;
  // A negative count shows the whole text. The layout is the same for any count, so letters do not
  // move as more of them appear.
  const int count = visibleCharacters < 0 ? Count(items) : std::min(visibleCharacters, Count(items));
  const bool hasUnderlay = underlay.color.a > 0 && (underlay.dilate > 0 || underlay.offset != Vec2(0, 0));
  // All underlays go down before the first character, or the shade of one letter would cover its
  // neighbour.
  for (int i = 0; hasUnderlay && i < count; ++i) {
    const Color shade = underlay.color.WithAlpha(underlay.color.a * color.a * text.characters[i].alpha);
    DrawGlyph(list, i, underlay.offset * kUnderlayUnit, underlay.dilate * kUnderlayUnit, shade, look);
  }
  for (int i = 0; i < count; ++i) DrawCharacter(list, i, color, look);
}

void TextLayout::Shape(std::string_view source, const TextStyle& style) {
  text = RichText::Parse(source, style.size, style.richText);
  lineGap = style.lineSpacing / 100;
  Font& font = style.font ? *style.font : Font::Default();

  items.reserve(text.characters.size());
  for (const RichText::Character& character : text.characters) {
    // Added before any test, since even a character with nothing to draw needs its item to keep
    // the indices in step.
    Item& item = items.emplace_back();
    // These get no character spacing either, so they take no room in the line.
    if (character.code == '\n' || character.code == U'\u200B') continue;
    if (character.sprite >= 0) {
      const RichText::Sprite& sprite = text.sprites[character.sprite];
      const Ptr<InlineSprites> set = InlineSprites::Find(sprite.asset.empty() ? style.spriteAsset : sprite.asset);
      item.sprite = set ? set->At(sprite.index) : nullptr;
      // The width follows from the picture's shape: one twice as wide as high advances by 2.2. A
      // sprite that is not found leaves only the character spacing.
      if (item.sprite) item.advance = kSpriteHeight * item.sprite->Size().x / item.sprite->Size().y;
    } else {
      // A tab borrows the wide ideographic space. Its code stays a tab, so it still counts as
      // blank when lines are broken.
      item.glyph = font.GetGlyph(character.code == '\t' ? U'\u3000' : character.code);
      // Bold thickens a glyph on both sides, so it needs 0.05 more.
      item.advance = item.glyph.advance + (character.bold ? 2 * kBoldDilate : 0);
    }
    // A character spacing of 5 adds 0.05 of the size, and the scale applies to the spacing as
    // well.
    item.advance = (item.advance + style.characterSpacing / 100) * character.scale;
  }
}

// Takes as many characters as fit and goes back to the last place for a break when one does not.
// With characters 1 wide and a width of 4, "ab cd" overflows at "d"; the line returned ends after
// the blank, but its width is 2.
TextLayout::Line TextLayout::NextLine(int begin, float width) const {
  Line line{begin, begin, 0, 0};
  Line atLastBreak;
  float pen = 0;
  for (int i = begin; i < Count(items); ++i) {
    const RichText::Character& character = text.characters[i];
    // Kept before this character is added, so the copy ends just in front of it.
    if (i > begin && MayBreakBetween(text.characters[i - 1].code, character.code)) atLastBreak = line;
    pen += items[i].advance;
    // Blanks move the pen but neither overflow a line nor widen it, which keeps trailing ones out
    // of the alignment.
    if (!IsBlank(character.code)) {
      // The first character is taken even when it is too wide. Otherwise the line would be empty
      // and BreakLines would never move on.
      if (pen > width && i > begin) {
        // Only the line cut here carries the mark; the copy at the last break was made before it.
        // Fits reads it to refuse a size that splits a word.
        line.splitsWord = true;
        return atLastBreak.end > begin ? atLastBreak : line;
      }
      line.width = pen;
    }
    line.end = i + 1;
    line.scale = std::max(line.scale, character.scale);
    // The line break belongs to the line it ends, so the next line begins after it.
    if (character.code == '\n') break;
  }
  return line;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width) const {
  std::vector<Line> lines;
  for (int begin = 0; begin < Count(items); begin = lines.back().end) lines.push_back(NextLine(begin, width));
  // An empty text, or one that ends in a line break, gets a last line without characters, so that
  // it has height and a place for the caret. The test for no lines comes first because an empty
  // text has no last character to look at.
  if (lines.empty() || text.characters.back().code == '\n') lines.push_back({Count(items), Count(items)});
  return lines;
}

Vec2 TextLayout::Extent(const std::vector<Line>& lines) const {
  // Starts one gap short, as there are gaps only between lines: two plain lines with a gap of 0.2
  // come to 2.6.
  Vec2 extent(0, -lineGap);
  for (const Line& line : lines) {
    extent.x = std::max(extent.x, line.width);
    extent.y += line.scale * kLineHeight + lineGap;
  }
  return extent;
}

// `room` is in units of the size being tried.
bool TextLayout::Fits(const TextStyle& style, Vec2 room) const {
  const std::vector<Line> lines = BreakLines(style.wrap ? room.x : kUnlimited);
  const Vec2 extent = Extent(lines);
  return extent.x <= room.x && extent.y <= room.y && std::ranges::none_of(lines, &Line::splitsWord);
}

float TextLayout::FittingSize(const TextStyle& style, Vec2 room) const {
  // A minimum that is zero, or not below the full size, turns shrinking off. Otherwise the full
  // size is tried first.
  if (style.minSize <= 0 || style.minSize >= style.size || Fits(style, room / style.size)) return style.size;
  float fitting = style.minSize;
  float tooLarge = style.size;
  // Halves the range until it is within 0.5: from 10 to 40 that takes six tries, the first at 25.
  // If none of them fits, the minimum is returned without having been tried.
  while (tooLarge - fitting > 0.5f) {
    const float middle = (fitting + tooLarge) / 2;
    (Fits(style, room / middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

void TextLayout::Cut(std::vector<Line>& lines, const TextStyle& style, Vec2 room) {
  // Kept so that the last line left can tell whether lines after it were dropped.
  const size_t wanted = lines.size();
  while (lines.size() > 1 && Extent(lines).y > room.y) lines.pop_back();
  const Font::Glyph dots = (style.font ? *style.font : Font::Default()).GetGlyph(U'…');
  const bool dotted = style.overflow == TextOverflow::Ellipsis;

  for (Line& line : lines) {
    // Such a line gets its dots even when it fits the width by itself, to show that the text goes
    // on.
    const bool losesSequel = &line == &lines.back() && lines.size() < wanted;
    if (line.width <= room.x && !losesSequel) continue;
    const int end = line.end;
    // Room for the dots is set aside first, so that the line still fits once they are added.
    const float limit = room.x - (dotted ? dots.advance : 0);
    line.width = 0;
    // Adds the width up again from the start, this time with blanks included, because the dots
    // come after them.
    for (line.end = line.begin; line.end < end && line.width + items[line.end].advance <= limit; ++line.end) {
      line.width += items[line.end].advance;
    }
    // At the very end of the text there is no later item for the dots to take over.
    if (!dotted || line.end >= Count(items)) continue;
    // The dots take the place of the first character that was cut.
    items[line.end] = {dots, nullptr, dots.advance};
    // The code has to change with the glyph: had the character been a blank, DrawGlyph would skip
    // the dots. Moving the end on brings them into the line that Place shows.
    text.characters[line.end++].code = dots.character;
    line.width += dots.advance;
  }
}

void TextLayout::Place(const std::vector<Line>& lines, const TextStyle& style, const Rect& box) {
  // The alignments count in halves of the spare room: 0 leaves it all after the text, 1 splits it
  // evenly and 2 puts it all before.
  const float across = static_cast<float>(style.align) / 2;
  const float down = static_cast<float>(style.verticalAlign) / 2;
  const Vec2 extent = Extent(lines) * fontSize;
  // Heights grow upwards. With 60 of text in a box of 100 and an even split, the first line starts
  // 20 below the box's top.
  float top = box.Max().y - (box.height - extent.y) * down;
  bounds = {box.x + (box.width - extent.x) * across, top - extent.y, extent.x, extent.y};
  lineCount = Count(lines);

  for (const Line& line : lines) {
    // The baseline lies below the line's top by the ascent of its largest character, so mixed
    // sizes stand on one baseline. After the last line this stays as the caret's place at the end.
    endPen = {box.x + (box.width - line.width * fontSize) * across, top - Font::kAscent * line.scale * fontSize};
    for (int i = line.begin; i < line.end; ++i) {
      items[i].pen = endPen;
      // Characters that were cut fall outside the lines' ranges, so they are not marked here.
      items[i].shown = true;
      endPen.x += items[i].advance * fontSize;
    }
    top -= (line.scale * kLineHeight + lineGap) * fontSize;
  }
}

// `offset` and `dilate` are fractions of the character's size.
void TextLayout::DrawGlyph(DrawList& list, int index, Vec2 offset, float dilate, Color color, const Look& look) const {
  const Item& item = items[index];
  const RichText::Character& character = text.characters[index];
  if (!item.shown || !item.glyph.face || IsBlank(character.code)) return;

  const float size = fontSize * character.scale;
  // The raster size follows the pixels on screen, not the text's own units, so that glyphs are
  // picked to suit the zoom.
  const int rasterSize = RasterSize(size * list.PixelsPerUnit());
  if (character.bold) dilate += kBoldDilate;
  // At least one pixel, or bold would vanish in small text: 0.025 of 18 is 0.45, which would round
  // to 0. At 64 it is 1.6 and rounds to 2.
  const int outline = dilate > 0 ? std::max(1, RoundToInt(dilate * rasterSize)) : 0;
  const Vec2 pen = item.pen + offset * size;
  const auto draw = [&](const Picture& picture) {
    const Rect area = picture.Bounds();
    // The picture's origin is its pen, so scaling and slanting leave the baseline in place. In
    // italics a point one size above it moves right by 0.2 of the size.
    const Affine place{{size, 0}, {character.italic ? kItalicSlant * size : 0, size}, pen};
    const Vertex corners[] = {{place.Apply(area.Min()), {0, 0}, color},
                              {place.Apply(Vec2(area.x + area.width, area.y)), {1, 0}, color},
                              {place.Apply(area.Max()), {1, 1}, color},
                              {place.Apply(Vec2(area.x, area.y + area.height)), {0, 1}, color}};
    // Two triangles that share the diagonal from the first corner to the third.
    constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    list.AddTriangles(&picture, corners, kQuad, look);
  };
  // An outline is a stroke along the glyph's edge, so the glyph itself fills it in.
  if (outline > 0) draw(item.glyph.face->GetPicture(item.glyph.character, rasterSize, outline));
  draw(item.glyph.face->GetPicture(item.glyph.character, rasterSize, 0));
}

void TextLayout::DrawCharacter(DrawList& list, int index, Color color, const Look& look) const {
  const Item& item = items[index];
  if (!item.shown) return;
  const RichText::Character& character = text.characters[index];
  const float size = fontSize * character.scale;
  const float alpha = color.a * character.alpha;

  if (item.sprite) {
    const float height = kSpriteHeight * size;
    // The pen's advance may include character spacing, so the width is worked out from the picture
    // again and not stretched by it.
    const Rect area{item.pen.x, item.pen.y - kSpriteDrop * size, height * item.sprite->Size().x / item.sprite->Size().y,
                    height};
    // A sprite keeps its own colours and takes over only the alpha; it also leaves before the
    // rules are drawn.
    list.AddPicture(item.sprite.Get(), area, Color().WithAlpha(alpha), look);
    return;
  }

  // A colour from a tag replaces the text's, but fades with it: 0.5 in the tag and 0.5 in the text
  // give 0.25.
  const Color ink = character.color ? character.color->WithAlpha(character.color->a * alpha) : color.WithAlpha(alpha);
  DrawGlyph(list, index, {0, 0}, 0, ink, look);
  // Each character draws its own stretch as wide as its advance, blanks included, so that the
  // pieces meet in one unbroken rule.
  const auto rule = [&](float height) {
    list.AddPicture(nullptr, {item.pen.x, item.pen.y + height * size, item.advance * fontSize, kRuleThickness * size},
                    ink, look);
  };
  if (character.underline) rule(kUnderlineHeight);
  if (character.strike) rule(kStrikeHeight);
}

}  // namespace fern::platform
