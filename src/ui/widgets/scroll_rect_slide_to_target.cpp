#include "ui/widgets/scroll_rect_slide_to_target.h"

#include <algorithm>

#include "base/numbers.h"
#include "platform/input/input.h"
#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"

namespace fern {

using platform::RectLayout;

namespace {

bool FingerDown() {
  return std::ranges::any_of(platform::Input::Touches(),
                             [](const platform::Touch& touch) { return !touch.fromWheel && !touch.Lifted(); });
}

}  // namespace

void ScrollRectSlideToTarget::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("scrollRect", scrollRect);
  fields("Viewport", Viewport);
  fields("Content", Content);
  fields("DurationTime", DurationTime);
}

void ScrollRectSlideToTarget::Awake() {
  if (!scrollRect) scrollRect = GetNode().GetComponent<platform::ScrollView>();
  if (!scrollRect) return;
  if (!Viewport) Viewport = &scrollRect->Viewport();
  if (!Content) Content = scrollRect->Content();
}

bool ScrollRectSlideToTarget::StartSlide(const Ref<RectLayout>& target) {
  if (!scrollRect || !Viewport || !Content || !target) return false;
  Target = target;
  return SlideTo(CenterPoint(*target), DurationTime);
}

bool ScrollRectSlideToTarget::SlideTo(Vec2 to, float seconds, bool finishUnderFinger) {
  if (!scrollRect) return false;
  if (m_tween.IsPlaying()) m_tween.Kill();
  m_tween = nullptr;
  m_finishUnderFinger = finishUnderFinger;
  if (FingerDown()) return false;
  // Only along the axes that scroll: a row must not be pushed up or down to centre a card that it cannot move.
  if (scrollRect->horizontal && !scrollRect->vertical) {
    m_tween = platform::TweenScrollX(*scrollRect, to.x, seconds).SetTarget(this);
  } else if (scrollRect->vertical && !scrollRect->horizontal) {
    m_tween = platform::TweenScrollY(*scrollRect, to.y, seconds).SetTarget(this);
  } else {
    m_tween = platform::TweenScroll(*scrollRect, to, seconds).SetTarget(this);
  }
  SetTicking(true);
  return true;
}

// Before the frame's tweens step: a press in this frame finds the list as it was drawn, and it stays so.
void ScrollRectSlideToTarget::Update() {
  if (m_tween.IsPlaying() && !FingerDown()) return;
  if (m_tween.IsPlaying()) {
    m_tween.Kill(m_finishUnderFinger);
    if (m_finishUnderFinger) scrollRect->StopMovement();
  }
  m_tween = nullptr;
  SetTicking(false);
}

Vec2 ScrollRectSlideToTarget::CenterPoint(const RectLayout& target) const {
  const platform::Node& view = scrollRect->GetNode();
  const Vec3 t = view.InverseTransformPoint(Clear_Pivot_Offset(target));
  const Vec3 v = view.InverseTransformPoint(Clear_Pivot_Offset(*Viewport));
  const Vec2 d = Vec2(v) - Vec2(t);
  Vec2 room = Content->Size() - Viewport->Size();
  // A content no larger than its viewport cannot scroll that way: dividing by 1 keeps the position in range.
  if (room.x == 0) room.x = 1;
  if (room.y == 0) room.y = 1;
  const Vec2 now = scrollRect->NormalizedPosition();
  return {Clamp01(now.x - d.x / room.x), Clamp01(now.y - d.y / room.y)};
}

Vec3 ScrollRectSlideToTarget::Clear_Pivot_Offset(const RectLayout& rect) {
  const Vec2 size = rect.Size();
  const Vec2 pivot = rect.Pivot();
  const platform::Node& node = rect.GetNode();
  const Vec3 middle = node.LocalPosition() + Vec3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0);
  const Ref<platform::Node> parent = node.Parent();
  return parent ? parent->TransformPoint(middle) : middle;
}

}  // namespace fern
