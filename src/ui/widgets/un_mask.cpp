#include "ui/widgets/un_mask.h"

#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"

namespace fern {

bool UnMask::AcceptsHit(Vec2 screenPoint, const platform::Camera* camera) const {
  if (!IsActiveAndEnabled()) return true;
  return !GetRect().ContainsScreenPoint(screenPoint, camera);
}

}  // namespace fern
