/*
 * With these bodies no camera registers itself, Main gives null and ScreenToWorldPoint ignores its
 * point.
 */
#include "platform/draw/camera.h"

namespace fern::platform {

Ref<Camera> Camera::Main() { return nullptr; }

Camera::~Camera() = default;

void Camera::Describe(Fields&) {}

Vec3 Camera::ScreenToWorldPoint(Vec3) const { return {}; }

void Camera::OnEnable() {}

void Camera::OnDisable() {}

}  // namespace fern::platform
