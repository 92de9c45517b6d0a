#pragma once

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Node;
}

// A request for icons to fly across the screen.
struct UIAnimationInput {
  Ref<platform::Node> ItemTemplate;  // copied into each flying item
  Vec3 FromScreenPos{0};
  Vec3 ToScreenPos{0};
  int Count = 0;  // at most six fly
  float TimeScale = 1;
};

// One flying icon. Its curve is in the flight panel's own space.
struct UIAnimationOutput {
  Ref<platform::Node> Go;
  float LifeTime = 0;  // seconds
  Vec2 FromPos{0};
  Vec2 ToPos{0};
  Vec2 Control1{0};
  Vec2 Control2{0};
  float duration = 0;  // seconds flown so far
};

}  // namespace fern
