/*
 * Gives four ActorController methods empty bodies; Position returns a default Vec2.
 */
#include "homeland/renovation/actor_controller.h"

namespace fern {

void ActorController::Init() {}

void ActorController::SetDirection(int) {}

Vec2 ActorController::Position() const { return {}; }

void ActorController::SetPosition(Vec2) {}

}  // namespace fern
