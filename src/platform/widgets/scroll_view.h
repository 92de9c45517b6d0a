#pragma once

#include "base/event.h"
#include "platform/input/pointer_event.h"
#include "platform/widgets/widget.h"

namespace fern::platform {

class ScrollBar;

// Moves a content rect about inside a viewport, by drags that coast on and spring back from the ends. The content's
// anchored position is the offset.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
 public:
  const Ref<RectLayout>& Content() const { return content; }
  void SetContent(const Ref<RectLayout>& value) { content = value; }
  // The view's own rect unless the template names another.
  RectLayout& Viewport() const;

  // Horizontally 0 is the left end; vertically 1 is the top. Setting it first does any waiting layout.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float HorizontalPosition() const { return NormalizedPosition().x; }
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetHorizontalPosition(float position);
  void SetVerticalPosition(float position);
  void StopMovement() { velocity = {0, 0}; }
  bool IsDragging() const { return draggingPointer.has_value(); }

  // Public, so that a list's items can pass their drags on.
  void OnPotentialDrag(PointerEvent& pointer) override;
  void OnBeginDrag(PointerEvent& pointer) override;
  void OnDrag(PointerEvent& pointer) override;
  void OnEndDrag(PointerEvent& pointer) override;
  void OnWheel(float notches) override;
  bool CatchesHits() const override { return Bare(); }
  void Describe(Fields& fields) override;

  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;  // can be pulled past its ends
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the speed that is left after a second
  Vec2 velocity{0, 0};
  // Carries the normalised position, whenever the content has moved or changed its size.
  Event<void(Vec2)> onValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LateUpdate() override;

  bool Scrolls(Axis axis) const { return axis == Axis::X ? horizontal : vertical; }
  Rect ContentBounds() const;
  Vec2 Overshoot(Vec2 move) const;
  void MoveContent(Vec2 move);
  void Place(Axis axis, float position);
  void Coast(float seconds);
  void Announce();

  Ref<RectLayout> content;
  Ref<RectLayout> viewport;
  Ref<ScrollBar> horizontalBar;
  Ref<ScrollBar> verticalBar;
  std::optional<int> draggingPointer;
  Vec2 dragStartPointer{0, 0};
  Vec2 dragStartContent{0, 0};
  Vec2 lastContentPosition{0, 0};
  Rect announcedBounds;
};

}  // namespace fern::platform
