/*
 * Passes each drag on to the scroll view first and to the owner's callback second, so that
 * callbacks see the view already updated. The swipe direction comes from comparing the normalised
 * position at both ends of the drag.
 */
#include "ui/widgets/merge_scroll_rect.h"

namespace fern {

MergeScrollRect::eSliderDirection MergeScrollRect::CheckSliderDirection(Vec2 begin, Vec2 end) {
  // From (0, 1) to (0, 0.4) is Down; from (0.2, 1) to (0.3, 0.4) is None, since both axes moved.
  if (end.x == begin.x) {
    if (end.y > begin.y) return eSliderDirection::Up;
    if (end.y < begin.y) return eSliderDirection::Down;
    return eSliderDirection::None;
  }
  if (end.y != begin.y) return eSliderDirection::None;
  return end.x > begin.x ? eSliderDirection::Right : eSliderDirection::Left;
}

void MergeScrollRect::OnBeginDrag(platform::PointerEvent& pointer) {
  ScrollView::OnBeginDrag(pointer);
  normalizedPosition_OnBegine = NormalizedPosition();
  if (OnBeginDragEvent) OnBeginDragEvent(pointer);
}

void MergeScrollRect::OnDrag(platform::PointerEvent& pointer) {
  ScrollView::OnDrag(pointer);
  if (OnDragEvent) OnDragEvent(pointer);
}

void MergeScrollRect::OnEndDrag(platform::PointerEvent& pointer) {
  ScrollView::OnEndDrag(pointer);
  // Set before the callback, so that OnEndDragEvent can read this swipe's direction.
  LastSliderDirection = CheckSliderDirection(normalizedPosition_OnBegine, NormalizedPosition());
  if (OnEndDragEvent) OnEndDragEvent(pointer);
}

}  // namespace fern
