/*
 * Applies gravity to a body's velocity, then moves its node by one fixed step.
 */
#include "platform/motion/rigidbody.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace fern::platform {

void Rigidbody::FixedUpdate() {
  constexpr float kGravity = 9.81f;
  if (useGravity) velocity.y -= kGravity * Scene::kFixedStep;
  // Comes after gravity, so a body frozen in y gathers no falling speed.
  if (HasAny(constraints, RigidbodyConstraints::FreezePositionX)) velocity.x = 0;
  if (HasAny(constraints, RigidbodyConstraints::FreezePositionY)) velocity.y = 0;
  GetNode().SetPosition(GetNode().Position() + Vec3(velocity * Scene::kFixedStep, 0));
}

}  // namespace fern::platform
