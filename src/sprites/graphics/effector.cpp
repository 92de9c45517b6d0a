/*
 * Keeps a list of the effects that EffectManager has attached for one owner, so that they can be
 * removed singly, by name, once played out, or all together.
 */
#include "sprites/graphics/effector.h"

#include <algorithm>

#include "core/effects/effect_entity.h"
#include "core/effects/effect_manager.h"
#include "platform/app/clock.h"

namespace fern {

Ptr<EffectEntity> Effector::AddEffect(std::string_view name, Vec3 localPosition, const Ref<platform::Node>& transform) {
  Ptr<EffectEntity> entity = EffectManager::GetInstance().AddToTarget(name, localPosition, transform);
  if (entity) entities.push_back(entity);
  return entity;
}

// Takes its pointer by value because callers pass an element of `entities`; a reference would
// dangle once that element is erased.
void Effector::RemoveEffect(Ptr<EffectEntity> entity) {
  EffectManager::GetInstance().RemoveFromTarget(entity);
  if (!entity) return;
  if (const auto found = std::ranges::find(entities, entity); found != entities.end()) entities.erase(found);
}

void Effector::RemoveEffect(std::string_view name) {
  if (name.empty()) return;
  const auto found =
      std::ranges::find_if(entities, [name](const Ptr<EffectEntity>& entity) { return entity->Name() == name; });
  if (found != entities.end()) RemoveEffect(*found);
}

void Effector::RemoveEnded() {
  const auto now = static_cast<float>(platform::Clock::RealTimeSinceStartup());
  // Runs backwards because each removal shifts the later entries down. The bound is tested again
  // in case a removal shortens the list further.
  for (size_t i = entities.size(); i-- > 0;) {
    if (i < entities.size() && !entities[i]->Loop() && entities[i]->LifeEnd(now)) RemoveEffect(entities[i]);
  }
}

void Effector::Release() {
  // The list is emptied before the first call to the manager, so the loop walks a separate copy
  // that changes to `entities` cannot disturb.
  for (const Ptr<EffectEntity>& entity : std::exchange(entities, {}))
    EffectManager::GetInstance().RemoveFromTarget(entity);
}

}  // namespace fern
