#pragma once

#include "base/event.h"
#include "platform/widgets/control.h"

namespace fern::platform {

// The way in which a slider's or a scroll bar's value grows.
enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
FERN_ENUM_NAMES(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// A value between two bounds, shown by a fill and a handle that each run across their parent's rect. One that is not
// interactable is a progress bar.
class Slider : public Control, public IDragHandler {
 public:
  float Value() const { return value; }
  // Clamps, and fires on a change.
  void SetValue(float wanted) { Set(wanted, true); }
  void SetValueSilently(float wanted) { Set(wanted, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float share);
  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float bound);

  void OnPointerDown(PointerEvent& pointer) override;
  bool WantsDrag() const override { return Interactable(); }
  void OnDrag(PointerEvent& pointer) override;
  bool CatchesHits() const override { return Interactable(); }
  void Describe(Fields& fields) override;

  Event<void(float)> onValueChanged;

 protected:
  void OnEnable() override;

  // Lays out the fill and the handle.
  void ShowValue();
  // The share of the track that the handle itself takes up.
  virtual float HandleShare() const { return 0; }

 private:
  void Set(float wanted, bool notify);
  // Hangs a part between two shares of the track.
  void Span(RectLayout& part, float from, float to) const;
  Axis TrackAxis() const;
  bool Reversed() const;
  float ShareUnder(const PointerEvent& pointer) const;

  Ref<RectLayout> fillRect;
  Ref<RectLayout> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  float grabOffset = 0;  // a handle taken off its centre doesn't jump
};

}  // namespace fern::platform
