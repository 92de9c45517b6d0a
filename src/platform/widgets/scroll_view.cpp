/*
 * Moves a content rect by its anchored position and keeps it within, or softly past, the edges of
 * a viewport. Drags, the wheel, the bars and callers all measure the content through
 * ContentBounds, in the viewport's space. Once a frame LateUpdate flushes layout, tracks the
 * finger's speed or lets Coast carry the content on, and then announces. Announce tells the bars
 * and listeners only when the bounds differ from the last ones; the bars answer through the
 * handlers that OnEnable adds and OnDisable removes.
 */
#include "platform/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "base/numbers.h"
#include "platform/app/clock.h"
#include "platform/draw/affine.h"
#include "platform/scene/fields.h"
#include "platform/widgets/insets.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_bar.h"

namespace fern::platform {
namespace {

constexpr float kWheelStep = 90;
constexpr float kRestingSpeed = 1;
// An overshoot up to this counts as standing at the end: Coast removes it at once instead of
// springing back.
constexpr float kLeastOvershoot = 0.05f;
constexpr float kLeastMove = 0.002f;
constexpr float kSpringRate = 14;     // how fast an overshoot dies away, per second
constexpr float kSpeedTracking = 20;  // how fast the speed follows the finger's, per second
constexpr float kRubberStiffness = 0.55f;

// How far the content gives when it is pulled this far past an end.
float RubberGive(float pull, float viewSize) {
  if (viewSize <= 0) return 0;
  // Grows ever more slowly and stays below the view's size. In a view of 550 a pull of 1000 gives
  // 1 - 1 / (1 + 1), or half the view: 275.
  return std::copysign((1 - 1 / (std::abs(pull) * kRubberStiffness / viewSize + 1)) * viewSize, pull);
}

// From a node's space to that of an ancestor, whatever that one's own scale is.
Affine ToAncestor(const Node& node, const Node& ancestor) {
  if (&node == &ancestor || !node.Parent()) return {};
  return ToAncestor(*node.Parent(), ancestor) * Affine::From(Vec2(node.LocalPosition()), 0, Vec2(node.LocalScale()));
}

}  // namespace

RectLayout& ScrollView::Viewport() const { return viewport ? *viewport : GetRect(); }

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 position(0, 1);
  if (!content) return position;
  const Rect view = Viewport().LocalRect();
  const Rect bounds = ContentBounds();
  for (const Axis axis : {Axis::X, Axis::Y}) {
    const float hidden = Along(bounds.Size() - view.Size(), axis);
    // An axis with nothing hidden keeps its default, left or top, and is spared a division by
    // zero.
    if (hidden > kLeastOvershoot) Along(position, axis) = Along(view.Min() - bounds.Min(), axis) / hidden;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  Place(Axis::X, position.x);
  Place(Axis::Y, position.y);
  Announce();
}

void ScrollView::SetHorizontalPosition(float position) {
  Place(Axis::X, position);
  Announce();
}

void ScrollView::SetVerticalPosition(float position) {
  Place(Axis::Y, position);
  Announce();
}

void ScrollView::OnPotentialDrag(PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(PointerEvent& pointer) {
  if (!content || !IsActiveAndEnabled()) return;
  draggingPointer = pointer.pointerId;
  // Goes back by the last delta, so that the movement which began the drag counts too.
  dragStartPointer = Viewport().ScreenToLocal(pointer.position - pointer.delta);
  dragStartContent = lastContentPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& pointer) {
  if (!content || draggingPointer != pointer.pointerId) return;
  // Measured from the start of the drag, not from the last event, so the rubber's give does not
  // add up and pulling back retraces the same path.
  const Vec2 wanted = dragStartContent + Viewport().ScreenToLocal(pointer.position) - dragStartPointer;
  const Vec2 move = wanted - content->AnchoredPosition();
  const Vec2 pull = Overshoot(move);
  const Vec2 size = Viewport().Size();
  // Taking the pull off leaves the content exactly at its end; an elastic view then adds back the
  // softened part.
  MoveContent(move - pull + (elastic ? Vec2(RubberGive(pull.x, size.x), RubberGive(pull.y, size.y)) : Vec2(0)));
}

void ScrollView::OnEndDrag(PointerEvent& pointer) {
  if (draggingPointer == pointer.pointerId) draggingPointer.reset();
}

void ScrollView::OnWheel(float notches) {
  if (!content) return;
  StopMovement();
  const Vec2 move = vertical ? Vec2(0, -notches * kWheelStep) : Vec2(notches * kWheelStep, 0);
  MoveContent(move - Overshoot(move));
}

void ScrollView::Describe(Fields& fields) {
  fields("content", content);
  fields("viewport", viewport);
  fields("horizontal", horizontal);
  fields("vertical", vertical);
  fields("elastic", elastic);
  fields("inertia", inertia);
  fields("decelerationRate", decelerationRate);
  fields("horizontalBar", horizontalBar);
  fields("verticalBar", verticalBar);
}

void ScrollView::OnEnable() {
  if (horizontalBar) horizontalBar->onValueChanged.Add({this, &ScrollView::SetHorizontalPosition});
  if (verticalBar) verticalBar->onValueChanged.Add({this, &ScrollView::SetVerticalPosition});
}

void ScrollView::OnDisable() {
  if (horizontalBar) horizontalBar->onValueChanged.Remove({this, &ScrollView::SetHorizontalPosition});
  if (verticalBar) verticalBar->onValueChanged.Remove({this, &ScrollView::SetVerticalPosition});
  draggingPointer.reset();
  StopMovement();
}

void ScrollView::LateUpdate() {
  const float seconds = Clock::UnscaledDeltaTime();
  if (!content || seconds <= 0) return;
  FlushLayout();
  if (!IsDragging()) {
    Coast(seconds);
  } else if (inertia) {
    // The speed closes part of the gap to the finger's each frame, a third at 60 frames a second.
    // A finger that rests before it lets go therefore leaves little to coast on.
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastContentPosition) / seconds, seconds * kSpeedTracking);
  }
  lastContentPosition = content->AnchoredPosition();
  Announce();
}

// In the viewport's space. Content smaller than the viewport counts as filling it, growing away from its pivot.
Rect ScrollView::ContentBounds() const {
  const Rect bounds = ToAncestor(content->GetNode(), Viewport().GetNode()).Apply(content->LocalRect());
  const Vec2 lacking = glm::max(Viewport().Size() - bounds.Size(), Vec2(0));
  // The missing size is shared out by the pivot. Content 40 high in a view of 100 lacks 60; with a
  // pivot of 1 all of it goes below, so the content rests at the top.
  const Vec2 min = bounds.Min() - lacking * content->Pivot();
  return Rect::FromCorners(min, min + bounds.Size() + lacking);
}

// How far past its ends the content would stand after a move.
Vec2 ScrollView::Overshoot(Vec2 move) const {
  const Rect view = Viewport().LocalRect();
  const Rect bounds = ContentBounds();
  // Positive when the low edge has come inside the view, negative when the high edge has. The
  // bounds are at least as large as the view, so only one term per axis can count, and subtracting
  // the result brings the content back to its end.
  return glm::max(bounds.Min() + move - view.Min(), Vec2(0)) + glm::min(bounds.Max() + move - view.Max(), Vec2(0));
}

void ScrollView::MoveContent(Vec2 move) {
  content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(horizontal ? move.x : 0, vertical ? move.y : 0));
}

void ScrollView::Place(Axis axis, float position) {
  if (!content || !std::isfinite(position)) return;
  // The bounds below are only right once waiting layout is done. Content that is inactive is laid
  // out directly, from this node.
  content->GetNode().ActiveInHierarchy() ? FlushLayout() : LayOutNow(GetNode());
  const Rect view = Viewport().LocalRect();
  const Rect bounds = ContentBounds();
  Vec2 anchored = content->AnchoredPosition();
  // The low edge belongs at the view's low edge less the position's share of what is hidden. For
  // content 400 high in a view from 0 to 100, position 1 wants it at -300, which brings the tops
  // together.
  Along(anchored, axis) += Along(view.Min() - (bounds.Size() - view.Size()) * position - bounds.Min(), axis);
  content->SetAnchoredPosition(anchored);
  // Otherwise Coast would carry the content away from the place just set.
  Along(velocity, axis) = 0;
}

void ScrollView::Coast(float seconds) {
  const Vec2 overshoot = Overshoot({0, 0});
  const float springLeft = std::exp(-kSpringRate * seconds);
  Vec2 move(0);
  for (const Axis axis : {Axis::X, Axis::Y}) {
    const float past = Along(overshoot, axis);
    const bool outside = std::abs(past) > kLeastOvershoot;
    float& speed = Along(velocity, axis);
    // Powers of the elapsed time make the decay the same whether a second is cut into few frames
    // or many.
    speed *= outside ? springLeft * springLeft : std::pow(decelerationRate, seconds);
    if (!inertia || !Scrolls(axis) || std::abs(speed) < kRestingSpeed) speed = 0;
    // An elastic view springs back by a share: a frame of 0.05 seconds leaves exp(-0.7), about
    // half of the overshoot. Otherwise all of it goes at once.
    Along(move, axis) = speed * seconds - past * (outside && elastic ? 1 - springLeft : 1);
  }
  // Rounding must not make a resting list report that it moves.
  if (SqrLength(move) < kLeastMove * kLeastMove) return;
  MoveContent(elastic ? move : move - Overshoot(move));
}

void ScrollView::Announce() {
  if (!content) return;
  const Rect bounds = ContentBounds();
  if (bounds == announcedBounds) return;
  // Stored before anyone is told, so a listener that sets the same position again ends here
  // instead of looping.
  announcedBounds = bounds;

  const Vec2 position = NormalizedPosition();
  for (const Axis axis : {Axis::X, Axis::Y}) {
    const Ref<ScrollBar>& bar = axis == Axis::X ? horizontalBar : verticalBar;
    if (!bar || Along(bounds.Size(), axis) <= 0) continue;
    bar->SetHandleSize(Along(Viewport().Size() / bounds.Size(), axis));
    // Silent, because a reported change would come back through the bar's handler and stop the
    // coasting.
    bar->SetValueSilently(Along(position, axis));
  }
  onValueChanged(position);
}

}  // namespace fern::platform
