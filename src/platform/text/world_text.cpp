/*
 * Keeps a text with its style and box, and sets it lazily: the first call that needs the layout
 * builds it, and later calls reuse it until Changed drops it. The layout is in pixels, and bounds
 * and drawing are scaled to units on the way out.
 */
#include "platform/text/world_text.h"

#include "platform/draw/draw_list.h"
#include "platform/scene/fields.h"

namespace fern::platform {

namespace {

const Affine kPixelsToUnits{{1 / WorldText::kPixelsPerUnit, 0}, {0, 1 / WorldText::kPixelsPerUnit}, {0, 0}};

}  // namespace

void WorldText::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("text", text);
  fields("box", box);
  fields("color", color);
  fields("font", style.font);
  fields("fontSize", style.size);
  fields("minSize", style.minSize);
  fields("align", style.align);
  fields("verticalAlign", style.verticalAlign);
  fields("overflow", style.overflow);
  fields("wrap", style.wrap);
  fields("richText", style.richText);
  fields("characterSpacing", style.characterSpacing);
  fields("lineSpacing", style.lineSpacing);
  fields("spriteAsset", style.spriteAsset);
  fields("underlayColor", underlay.color);
  fields("underlayOffset", underlay.offset);
  fields("underlayDilate", underlay.dilate);
  fields.Copied(maxVisibleCharacters);
}

void WorldText::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  Changed();
}

// The layout is dropped before the caller writes, so call this anew for each change: a write
// through a kept reference does not reach a layout built in between.
TextStyle& WorldText::EditStyle() {
  Changed();
  return style;
}

void WorldText::SetBox(Vec2 value) {
  box = value;
  Changed();
}

Vec2 WorldText::PreferredSize() const { return TextLayout::Measure(text, style, box.x); }

const TextLayout& WorldText::Layout() const {
  if (layout) return *layout;
  Vec2 size = box;
  if (size.x <= 0) size.x = PreferredSize().x;
  // The height is measured at the box's own width. A box of 200 by 0 whose wrapped text wants 50
  // runs from (-100, -25) to (100, 25).
  if (size.y <= 0) size.y = PreferredSize().y;
  return layout.emplace(text, style, Rect::FromCorners(-size / 2.0f, size / 2.0f));
}

Rect WorldText::LocalBounds() const { return kPixelsToUnits.Apply(Layout().Bounds()); }

void WorldText::Draw(DrawList& list) {
  list.SetTransform(list.Transform() * kPixelsToUnits);
  const bool styled = material && material->HasProperty("_UnderlayColor");
  Layout().Draw(list, color, styled ? Underlay::Of(*material) : underlay, GetLook(), maxVisibleCharacters);
}

void WorldText::Changed() {
  layout.reset();
  BoundsChanged();
}

}  // namespace fern::platform
