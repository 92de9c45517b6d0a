/*
 * Maps a value between two bounds to the anchors of a fill and a handle, and a pointer back to a
 * value. Every new value goes through Set, which rounds, clamps, shows and then reports it.
 * Pointer input arrives as a share of the track, from which the room taken by the handle has been
 * removed.
 */
#include "platform/widgets/slider.h"

#include <cmath>

#include "base/numbers.h"
#include "platform/scene/fields.h"
#include "platform/widgets/insets.h"
#include "platform/widgets/rect_layout.h"

namespace fern::platform {

float Slider::NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

void Slider::SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }

void Slider::SetMaxValue(float bound) {
  maxValue = bound;
  // Clamps the value again: a value of 8 drops to 5 when the bound does.
  SetValue(value);
}

void Slider::OnPointerDown(PointerEvent& pointer) {
  Control::OnPointerDown(pointer);
  if (!IsUsable()) return;
  const bool onHandle = handleRect && handleRect->ContainsScreenPoint(pointer.position);
  // Remembers where the handle was gripped, so that it doesn't jump to centre itself under the
  // pointer. A press elsewhere has no offset and moves the value there at once.
  grabOffset = onHandle ? ShareUnder(pointer) - NormalizedValue() : 0;
  if (!onHandle) OnDrag(pointer);
}

void Slider::OnDrag(PointerEvent& pointer) {
  if (IsUsable()) SetNormalizedValue(ShareUnder(pointer) - grabOffset);
}

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("value", value);
  fields("minValue", minValue);
  fields("maxValue", maxValue);
  fields("wholeNumbers", wholeNumbers);
  fields("direction", direction);
  fields("fillRect", fillRect);
  fields("handleRect", handleRect);
}

// Not before: the parts' authored anchors must be in place, and they are set after this node's.
void Slider::OnEnable() { ShowValue(); }

void Slider::ShowValue() {
  const float share = NormalizedValue();
  if (fillRect) Span(*fillRect, 0, share);
  // The handle travels only the track that it doesn't cover. At share 0.5 and length 0.2 it spans
  // 0.4 to 0.6.
  const float start = share * (1 - HandleShare());
  if (handleRect) Span(*handleRect, start, start + HandleShare());
}

void Slider::Span(RectLayout& part, float from, float to) const {
  Vec2 min = part.AnchorMin();
  Vec2 max = part.AnchorMax();
  // A reversed track mirrors the span, so 0 to 0.3 becomes 0.7 to 1.
  Along(min, TrackAxis()) = Reversed() ? 1 - to : from;
  Along(max, TrackAxis()) = Reversed() ? 1 - from : to;
  part.SetAnchors(min, max);
}

void Slider::Set(float wanted, bool notify) {
  // A progress of 0 out of 0 shows as none.
  if (std::isnan(wanted)) wanted = minValue;
  wanted = Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
  const bool changed = wanted != value;
  value = wanted;
  ShowValue();
  if (changed && notify) onValueChanged(wanted);
}

Axis Slider::TrackAxis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? Axis::X : Axis::Y;
}

bool Slider::Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

// The value's share that would put the middle of the handle under the pointer; not clamped.
float Slider::ShareUnder(const PointerEvent& pointer) const {
  const Ref<RectLayout>& part = handleRect ? handleRect : fillRect;
  const RectLayout* parent = part ? RectLayout::Of(*part->GetNode().Parent()) : nullptr;
  const RectLayout& track = parent ? *parent : GetRect();
  const float length = Along(track.Size(), TrackAxis());
  // There is no travel to divide by, so the value stays where it is.
  if (length <= 0 || HandleShare() >= 1) return NormalizedValue();

  const float along = Along(track.ScreenToLocal(pointer.position) - track.LocalRect().Min(), TrackAxis()) / length;
  // Undoes ShowValue's sum. A pointer at 0.6 with a handle of 0.2 gives 0.5 / 0.8 = 0.625, which
  // shows the handle from 0.5 to 0.7.
  return ((Reversed() ? 1 - along : along) - HandleShare() / 2) / (1 - HandleShare());
}

}  // namespace fern::platform
