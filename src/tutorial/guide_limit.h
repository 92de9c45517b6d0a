#pragma once

#include <optional>

#include "base/geometry.h"
#include "core/bus/subscriptions.h"

namespace fern {

namespace platform {
class Node;
}

// While a tutorial's veil lies over the map, only a press on the guide's first cell, or on the sprite it lifts above
// the veil, gets through.
class GuideLimit : public Object {
 public:
  GuideLimit();

  bool NeedCheckLimit() const;
  bool CheckResult(platform::Node* touched, Vec2 screenPosition) const;
  void Release();

 private:
  void OnHighlight(int spriteId);
  void OnOperSceneFlag(bool on);

  std::optional<int> highlighted;
  Subscriptions subscriptions;
};

}  // namespace fern
