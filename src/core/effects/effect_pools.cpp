/*
 * Keeps idle effects in a first-in, first-out queue per template name, and makes a new one when no
 * usable effect is waiting.
 */
#include "core/effects/effect_pools.h"

namespace fern {

Ptr<EffectEntity> EffectPools::Get(std::string_view name) {
  EffectPool* unuse = pools.Find(name);
  while (unuse && !unuse->empty()) {
    const Ptr<EffectEntity> entity = unuse->front();
    unuse->pop_front();
    // One that was destroyed along with its target would show nothing.
    if (!entity->Transform()) continue;
    // Put has reset it too, but the clock must restart here, or the idle time would count towards
    // its life.
    entity->Reset();
    entity->inPool = false;
    return entity;
  }
  return Make<EffectEntity>(name);
}

void EffectPools::Put(const Ptr<EffectEntity>& entity) {
  if (!entity || entity->inPool) return;
  entity->inPool = true;
  entity->Reset();
  pools.GetOrAdd(entity->Name()).push_back(entity);
}

void EffectPools::Release() {
  for (const auto& [name, unuse] : pools) {
    for (const Ptr<EffectEntity>& entity : unuse) entity->Release();
  }
  pools.Clear();
}

}  // namespace fern
