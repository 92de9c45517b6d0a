/*
 * Wraps one instantiated template node and the particle system found on it. The constructor
 * creates the node and then reads its loop flag and timing, which LifeEnd compares with the start
 * time. Later calls test the node or the particle system first, so they do nothing when it is
 * absent.
 */
#include "core/effects/effect_entity.h"

#include "assets/resource_manager.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "platform/draw/particle_system.h"
#include "platform/scene/node.h"

namespace fern {

EffectEntity::EffectEntity(std::string_view templateName)
    : name(templateName),
      transform(ResourceManager::GetInstance().Instantiate(name)),
      startTime(GameUtils::GetTimer(true)) {
  ReadParticleProperties();
}

void EffectEntity::ReadParticleProperties() {
  if (!transform) return Logger::LogError(Logger::StrConcat(name, "  EffectEntity Transform Is Null!"));
  particleSystem = transform->GetComponent<platform::ParticleSystem>();
  if (!particleSystem) return Logger::LogError("Can't Find ParticleSystem");
  loop = particleSystem->loop;
  if (!loop) lifeTime = particleSystem->startDelay + particleSystem->duration;
}

// With a delay of 0.5, a duration of 2 and a start at 10, this turns true at 12.5. Without a
// particle system, loop stays false and lifeTime 0, so the effect counts as ended at once.
bool EffectEntity::LifeEnd(float now) const { return !loop && lifeTime <= now - startTime; }

void EffectEntity::SetWorldPosition(Vec3 position) {
  if (transform) transform->SetPosition(position);
}

void EffectEntity::SetLocalPosition(Vec3 position) {
  if (transform) transform->SetLocalPosition(position);
}

void EffectEntity::SetLocalScale(Vec3 scale) {
  if (transform) transform->SetLocalScale(scale);
}

void EffectEntity::SetParent(const Ref<platform::Node>& parent) {
  if (transform) transform->SetParent(parent);
}

void EffectEntity::SetActive(bool active) {
  if (transform) transform->SetActive(active);
}

void EffectEntity::Play(bool force) {
  if (particleSystem && (force || !particleSystem->IsPlaying())) particleSystem->Play();
}

void EffectEntity::Stop() {
  if (particleSystem && particleSystem->IsPlaying()) particleSystem->Stop();
}

void EffectEntity::Reset() {
  SetParent(nullptr);
  SetLocalScale(Vec3(1));
  startTime = GameUtils::GetTimer(true);
}

void EffectEntity::Release() {
  if (transform) ResourceManager::GetInstance().DestoryGameObject(transform);
}

}  // namespace fern
