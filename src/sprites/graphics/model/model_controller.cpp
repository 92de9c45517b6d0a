/*
 * Instantiates a model, finds its animator and passes turns, triggers and size on to it; the
 * character variant hands turning, pausing and position to an ActorController. Without a loaded
 * node, calls here do nothing or read as zero.
 */
#include "sprites/graphics/model/model_controller.h"

#include <cmath>

#include "assets/resource_manager.h"
#include "homeland/renovation/actor_controller.h"
#include "platform/motion/animator.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"

namespace fern {

void ModelController::LoadResources(std::string_view name, const Ref<platform::Node>& parent) {
  resName = name;
  go = ResourceManager::GetInstance().Instantiate(name);
  if (!go) return;
  // Init must come before SetParenter, whose virtual Reset places a character through the actor
  // that Init adds.
  Init();
  SetParenter(parent);
}

void ModelController::Init() { animtor = go->GetComponent<platform::Animator>(); }

void ModelController::Reset() {
  if (go) go->SetPosition({});
}

void ModelController::SetDegree(int degree) {
  if (go) go->SetEulerAngles({0, static_cast<float>(degree), 0});
}

// The cast drops the fraction, so an angle of 89.9 reads as 89.
int ModelController::GetDegree() const { return go ? static_cast<int>(go->EulerAngles().y) : 0; }

void ModelController::SetAnimation(std::string_view animName) {
  if (animtor) animtor->SetTrigger(animName);
}

void ModelController::SetPause(bool pause) {
  if (!go) return;
  if (const Ref<platform::ClipPlayer> player = go->GetComponent<platform::ClipPlayer>()) {
    // Resuming sets the speed to 1, whatever it was before the pause.
    player->SetSpeed(pause ? 0.0f : 1.0f);
  }
}

void ModelController::SetSize(Vec3 size) {
  if (go) go->SetLocalScale(size);
}

void ModelController::Display() {
  if (!go) return;
  go->SetActive(true);
  // Goes through the ColliderSwitch, so colliders that are held off stay off.
  EnableCollider(true);
}

void ModelController::Hide() {
  if (!go) return;
  go->SetActive(false);
  EnableCollider(false);
}

void ModelController::Desotry() {
  if (go) go->Destroy();
}

void ModelController::SetParenter(const Ref<platform::Node>& parent) {
  if (!go || !parent) return;
  go->SetParent(parent, true);
  Reset();
}

void ModelCharacterController::Init() {
  ModelController::Init();
  actor = go->AddComponent<ActorController>();
  actor->Init();
}

void ModelCharacterController::SetDegree(int value) {
  // Kept as a whole number even before the actor exists, so GetDegree returns exactly what was
  // set, with no rounding through the node's angles.
  degree = value;
  if (actor) actor->SetDirection(value);
}

void ModelCharacterController::SetPause(bool pause) {
  if (actor) actor->IsPause = pause;
}

Vec2 ModelCharacterController::Position() const { return actor ? actor->Position() : Vec2(); }

void ModelCharacterController::SetPosition(Vec2 value) {
  if (actor) actor->SetPosition(value);
}

}  // namespace fern
