#include "platform/widgets/scroll_bar.h"

#include "base/numbers.h"

namespace fern::platform {

void ScrollBar::SetHandleSize(float share) {
  constexpr float kSmallestHandle = 0.08f;
  handleSize = Clamp(share, kSmallestHandle, 1.0f);
  ShowValue();
}

}  // namespace fern::platform
