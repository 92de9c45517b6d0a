/*
 * Takes effects from the pools, places and plays them, and puts them back when they end. World
 * effects are also listed in entities, which Update scans for expired ones; effects on a target
 * are not listed, so their life span is not watched here.
 */
#include "core/effects/effect_manager.h"

#include <utility>

#include "base/lists.h"
#include "core/util/game_utils.h"

namespace fern {

Ptr<EffectEntity> EffectManager::AddToWorld(MaybeText name, Vec3 worldPosition) {
  if (IsNullOrEmpty(name)) return nullptr;
  const Ptr<EffectEntity> entity = pools.Get(*name);
  entity->SetWorldPosition(worldPosition);
  entity->SetActive(true);
  entity->Play();
  entities.push_back(entity);
  return entity;
}

// Taken by value because Update passes an element of entities: a reference into the list would no
// longer name this effect after RemoveFirst.
void EffectManager::RemoveFromWorld(Ptr<EffectEntity> entity) {
  RemoveFirst(entities, entity);
  RemoveFromTarget(entity);
}

Ptr<EffectEntity> EffectManager::AddToTarget(MaybeText name, Vec3 localPosition, const Ref<platform::Node>& parent) {
  if (!parent || IsNullOrEmpty(name)) return nullptr;
  const Ptr<EffectEntity> entity = pools.Get(*name);
  entity->SetParent(parent);
  entity->SetLocalPosition(localPosition);
  entity->SetLocalScale(Vec3(1));
  entity->SetActive(true);
  entity->Play();
  return entity;
}

void EffectManager::RemoveFromTarget(const Ptr<EffectEntity>& entity) {
  if (!entity) return;
  entity->Stop();
  entity->SetActive(false);
  pools.Put(entity);
}

Ptr<EffectEntity> EffectManager::GetEntity(std::string_view name) { return pools.Get(name); }

void EffectManager::PutEntity(const Ptr<EffectEntity>& entity) { pools.Put(entity); }

void EffectManager::Update() {
  const float now = GameUtils::GetTimer(true);
  // Runs from the back, since removing an element shifts those behind it, which have been visited
  // already.
  for (int i = Count(entities) - 1; i >= 0; --i) {
    if (entities[i]->LifeEnd(now)) RemoveFromWorld(entities[i]);
  }
}

void EffectManager::Release() {
  for (const Ptr<EffectEntity>& entity : std::exchange(entities, {})) RemoveFromTarget(entity);
  pools.Release();
}

}  // namespace fern
