#pragma once

#include "base/enums.h"
#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern::platform {

enum class RigidbodyConstraints { None = 0, FreezePositionX = 2, FreezePositionY = 4 };
FERN_ENUM_FLAGS(RigidbodyConstraints)

// Lets a node drift and fall. It collides with nothing.
class Rigidbody : public Component {
 public:
  Vec2 velocity{0};
  bool useGravity = true;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

 private:
  void FixedUpdate() override;
};

}  // namespace fern::platform
