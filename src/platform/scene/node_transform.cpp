/*
 * Stores a node's local position, rotation and scale, and derives its world transform from them on
 * demand. A setter that changes something ends in MarkMoved, which marks the node and its subtree
 * as stale; LocalToWorld rebuilds the cached matrix, with those of stale ancestors, when next
 * asked. Code that writes a local value without calling MarkMoved would leave LocalToWorld
 * returning the old matrix. WorldToLocal, Rotation and LossyScale keep no cache and climb the
 * parents on each call.
 */
#include <cmath>

#include "base/numbers.h"
#include "platform/scene/node.h"
#include "platform/scene/tree_watch.h"

namespace fern::platform {
namespace {

const Quaternion kUnturned(1, 0, 0, 0);

float ToWholeTurn(double radians) {
  constexpr double kPrecision = 1e4;  // hides the rounding noise of a round trip
  const double degrees = std::round(radians * 180 / M_PI * kPrecision) / kPrecision;
  // An angle of -90 gives 270. A tiny negative angle has been rounded to -0 by now, which is not
  // below zero, so abs turns it into plain 0.
  return static_cast<float>(degrees < 0 ? degrees + 360 : std::abs(degrees));
}

// A flattened axis cannot be undone, and maps to zero.
Vec3 Divide(Vec3 value, Vec3 scale) {
  return {scale.x == 0 ? 0 : value.x / scale.x, scale.y == 0 ? 0 : value.y / scale.y,
          scale.z == 0 ? 0 : value.z / scale.z};
}

}  // namespace

Quaternion FromEuler(Vec3 degrees) {
  const Vec3 radians = degrees * kRadiansPerDegree;
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quaternion rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double sinX = -m[2][1];
  // Within about 0.08 degrees of x at 90 or 270, y and z turn about the same axis and cannot be
  // told apart, so the whole turn goes to y.
  if (std::abs(sinX) > 0.999999) {
    return {sinX > 0 ? 90 : 270, ToWholeTurn(std::atan2(-m[0][2], m[0][0])), 0};
  }
  return {ToWholeTurn(std::asin(sinX)), ToWholeTurn(std::atan2(m[2][0], m[2][2])),
          ToWholeTurn(std::atan2(m[0][1], m[1][1]))};
}

Vec3 Node::LocalPosition() const {
  return placement ? Vec3(placement->PlacedPosition(), localPosition.z) : localPosition;
}

void Node::SetLocalPosition(Vec3 value) {
  // With a placement, localPosition may differ from where the node really is, so even an equal
  // value must reach Place.
  if (!placement && localPosition == value) return;
  localPosition = value;
  if (placement) placement->Place(Vec2(value));
  MarkMoved();
}

void Node::SetLocalRotation(Quaternion value) {
  if (localRotation == value) return;
  localRotation = value;
  MarkMoved();
}

void Node::SetLocalScale(Vec3 value) {
  if (localScale == value) return;
  localScale = value;
  MarkMoved();
}

Vec3 Node::Position() const { return Vec3(LocalToWorld()[3]); }

void Node::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

Quaternion Node::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Node::SetRotation(Quaternion value) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

// Multiplies axis by axis and ignores rotation. Under a parent scaled (2, 1, 1), a child turned 90
// degrees about z still reports (2, 1, 1), though it is its y axis that is stretched.
Vec3 Node::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }
Vec3 Node::Right() const { return Rotation() * Vec3(1, 0, 0); }
Vec3 Node::Up() const { return Rotation() * Vec3(0, 1, 0); }
Vec3 Node::Forward() const { return Rotation() * Vec3(0, 0, 1); }

void Node::Rotate(Vec3 axis, float degrees) {
  SetLocalRotation(glm::normalize(localRotation * glm::angleAxis(degrees * kRadiansPerDegree, Normalized(axis))));
}

const Matrix& Node::LocalToWorld() const {
  if (!moved) return localToWorld;
  Matrix local = localRotation == kUnturned ? Matrix(1) : glm::mat4_cast(localRotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
  local[3] = Vec4(LocalPosition(), 1);
  const Node* above = parent.Get();
  // The top's own transform is left out, so a root's local matrix is its world matrix.
  localToWorld = above && !above->isTop ? above->LocalToWorld() * local : local;
  moved = false;
  return localToWorld;
}

Matrix Node::WorldToLocal() const {
  Matrix undo = glm::mat4_cast(glm::conjugate(localRotation));
  for (int axis = 0; axis < 3; ++axis) undo[axis] = Vec4(Divide(Vec3(undo[axis]), localScale), 0);
  undo[3] = Vec4(-Vec3(undo * Vec4(LocalPosition(), 0)), 1);
  return parent ? undo * parent->WorldToLocal() : undo;
}

Vec3 Node::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  if (isTop) return world;
  const Vec3 offset = (parent ? parent->InverseTransformPoint(world) : world) - LocalPosition();
  return Divide(localRotation == kUnturned ? offset : glm::conjugate(localRotation) * offset, localScale);
}

void Node::SetPlacement(IPlacement* value) {
  // Must run before the placement is replaced, since LocalPosition asks the old one; the node then
  // stays where it was.
  if (!value) localPosition = LocalPosition();
  placement = value;
  MarkMoved();
}

// Reading a node's world transform reads its ancestors', so below a stale node everything is stale already.
void Node::MarkMoved() {
  if (moved) return;
  moved = true;
  const Node* above = parent.Get();
  TreeWatch::NoteMoved(*this, !above || above->isTop || !above->moved);
  // Indexes and sizes are read afresh on each pass, so a callback may add to the list.
  for (size_t i = 0; i < components.size(); ++i) components[i]->OnMoved();
  for (size_t i = 0; i < children.size(); ++i) children[i]->MarkMoved();
}

}  // namespace fern::platform
