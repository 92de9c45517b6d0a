/*
 * Sets the handle's length and, on request, hides the bar.
 */
#include "platform/widgets/scroll_bar.h"

#include "base/numbers.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern::platform {

void ScrollBar::SetHandleSize(float share) {
  constexpr float kSmallestHandle = 0.08f;
  handleSize = Clamp(share, kSmallestHandle, 1.0f);
  ShowValue();
  // Tests the share as given, not the clamped one: 0.03 shows a handle of 0.08, and 1.5 hides the
  // bar.
  if (hideWhenAllSeen && GetNode().ActiveSelf() != (share < 1)) GetNode().SetActive(share < 1);
}

void ScrollBar::Describe(Fields& fields) {
  Slider::Describe(fields);
  fields("hideWhenAllSeen", hideWhenAllSeen);
}

}  // namespace fern::platform
