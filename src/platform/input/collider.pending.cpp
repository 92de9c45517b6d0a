/*
 * Gives the collider's description and its enable, disable and move callbacks empty bodies.
 */
#include "platform/input/collider.h"

namespace fern {

void platform::Collider::Describe(Fields&) {}

void platform::Collider::OnEnable() {}

void platform::Collider::OnDisable() {}

void platform::Collider::OnMoved() {}

}  // namespace fern
