/*
 * Shows a string in its rect and measures it for layout, working out what depends on text and
 * style only when asked and keeping it in the cache. The setters of text and style go through
 * Change, which empties the cache and requests a layout if the value differs. Layout() then serves
 * drawing and link lookup, and rebuilds itself when the rect's box has changed.
 */
#include "platform/widgets/text.h"

#include <cmath>

#include "platform/draw/draw_list.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/fields.h"
#include "platform/text/text_layout.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/rect_layout.h"

namespace fern::platform {

// What has been worked out for the present text and style.
struct Text::Cache {
  std::optional<TextLayout> layout;
  Rect box;
  std::optional<float> width;
  std::optional<float> height;
  float wrappedAt = 0;
};

Text::Text() : cache(std::make_unique<Cache>()) { SetHitTestable(false); }
// Defined here because the unique_ptr can destroy a Cache only where that type is complete.
Text::~Text() = default;

// An equal value returns early, so setting the same text each frame costs no new measuring or
// layout.
template <class T>
void Text::Change(T& setting, const T& value) {
  if (setting == value) return;
  setting = value;
  *cache = {};
  RequestLayout(GetNode());
}

void Text::SetText(std::string_view value) { Change(text, std::string(value)); }
void Text::SetStyle(const TextStyle& value) { Change(style, value); }
void Text::SetFont(const Ptr<Font>& font) { Change(style.font, font); }
void Text::SetFontSize(float size) { Change(style.size, size); }
void Text::SetCharacterSpacing(float spacing) { Change(style.characterSpacing, spacing); }
void Text::SetLineSpacing(float spacing) { Change(style.lineSpacing, spacing); }

// The 0.01 lifts even a whole measure to the next unit: 40 becomes 40.01 and then 41.
float Text::PreferredWidth() const {
  // Rounded up, so that a rect of this width never breaks the line.
  if (!cache->width) cache->width = text.empty() ? 0 : std::ceil(TextLayout::Measure(text, style).x + 0.01f);
  return *cache->width;
}

// A wrapped height depends on the rect's width, which can change without passing through Change,
// so the width it was measured at is kept beside it.
float Text::PreferredHeight() const {
  const float width = style.wrap ? GetRect().Width() : 0;
  if (!cache->height || cache->wrappedAt != width) {
    cache->height = TextLayout::Measure(text, style, width).y;
    cache->wrappedAt = width;
  }
  return *cache->height;
}

// The reference lasts only until the text, the style or the box changes, as emplace destroys the
// old layout.
const TextLayout& Text::Layout() const {
  const Rect box = GetRect().LocalRect();
  if (!cache->layout || cache->box != box) {
    cache->layout.emplace(text, style, box);
    cache->box = box;
  }
  return *cache->layout;
}

int Text::LinkAt(Vec2 screenPoint, const Camera* camera) const {
  return Layout().LinkAt(GetRect().ScreenToLocal(screenPoint, camera));
}

std::optional<float> Text::PreferredSize(Axis axis) const {
  return axis == Axis::X ? PreferredWidth() : PreferredHeight();
}

bool Text::CatchesHits() const { return HitTestable() || GetNode().PeekComponent<IClickHandler>(); }

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", text);
  fields("font", style.font);
  fields("fontSize", style.size);
  fields("minFontSize", style.minSize);
  fields("textAlign", style.align);
  fields("verticalAlign", style.verticalAlign);
  fields("overflow", style.overflow);
  fields("wrap", style.wrap);
  fields("richText", style.richText);
  fields("characterSpacing", style.characterSpacing);
  fields("lineSpacing", style.lineSpacing);
  fields("spriteAsset", style.spriteAsset);
  fields("outline", underlay.color);
  fields("outlineWidth", underlay.dilate);
  fields("shadow", underlay.offset);
}

void Text::Draw(DrawList& list, Color tint, const Look& look) {
  // Overflowing text can be in view while its rect is not, so both are tested.
  if (text.empty() || !list.IsVisible(Union(Layout().Bounds(), GetRect().LocalRect()))) return;
  const bool fromMaterial = underlay.color.a <= 0 && GetMaterial();
  Layout().Draw(list, tint, fromMaterial ? Underlay::Of(*GetMaterial()) : underlay, look, visibleCharacters);
}

// Fields written through Describe bypass Change, so the cache is emptied here.
void Text::OnFieldsSet() { *cache = {}; }

}  // namespace fern::platform
