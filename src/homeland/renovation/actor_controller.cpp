/*
 * Moves and turns a character model through three nested nodes. Init binds the component's own
 * node as the root; from then on SetPosition moves the root and SetDirection turns the wheel below
 * it.
 */
#include "homeland/renovation/actor_controller.h"

#include "platform/app/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern {
namespace {

// Models stand a little in front of the room's picture.
constexpr float kDepth = -5;
constexpr float kWheelTilt = -22;

}  // namespace

void ActorController::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("regulate", regulate);
  fields("default_deep", default_deep);
  fields("default_offset", default_offset);
  fields("InspectorDegree", InspectorDegree);
}

void ActorController::Init() {
  BindTransform(&GetNode());
  SetPosition(Vec2(0));
}

void ActorController::BindTransform(const Ref<platform::Node>& root) {
  actorRoot = root;
  // The root is stored before this test, so an actor without a wheel can still be moved, though on
  // a first binding it has nothing to turn.
  if (!root || root->ChildCount() == 0) return platform::Log::Error("ActorController: the actor has no wheel");
  wheel = root->Child(0);
  if (wheel->ChildCount() == 0) return platform::Log::Error("ActorController: the wheel carries no model");
  actor = wheel->Child(0);
}

void ActorController::SetPosition(Vec2 value) {
  if (actorRoot) actorRoot->SetPosition(Vec3(value, kDepth));
}

Vec2 ActorController::Position() const {
  // Without a root the last position read is returned, which starts at zero.
  if (actorRoot) actorPosition = Vec2(actorRoot->Position());
  return actorPosition;
}

void ActorController::SetDirection(int degree) {
  lastDirection = degree;
  Degree = degree;
  if (!wheel) return;
  // Setting the tilt afresh wipes the previous turn, so degrees do not add up: 90 and then 45 ends
  // at 45, not 135.
  wheel->SetLocalEulerAngles(Vec3(kWheelTilt, 0, 0));
  wheel->Rotate(wheel->Up(), static_cast<float>(degree));
}

}  // namespace fern
