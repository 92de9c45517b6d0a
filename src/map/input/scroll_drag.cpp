/*
 * Passes the drags of its node on to scrollRect, if one is set, and holds HasDrag true from the
 * start of a drag to its end, with or without a list.
 */
#include "map/input/scroll_drag.h"

#include "platform/scene/fields.h"
#include "platform/widgets/scroll_view.h"

namespace fern {

void ScrollDrag::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("scrollRect", scrollRect);
}

void ScrollDrag::OnBeginDrag(platform::PointerEvent& pointer) {
  // Set before the call, so that code run by the list already sees the drag.
  HasDrag = true;
  if (scrollRect) scrollRect->OnBeginDrag(pointer);
}

void ScrollDrag::OnDrag(platform::PointerEvent& pointer) {
  if (scrollRect) scrollRect->OnDrag(pointer);
}

void ScrollDrag::OnEndDrag(platform::PointerEvent& pointer) {
  HasDrag = false;
  if (scrollRect) scrollRect->OnEndDrag(pointer);
}

}  // namespace fern
