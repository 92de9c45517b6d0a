/*
 * Tracks no effects: AddEffect returns a null pointer, and the removing and releasing calls leave
 * the list as it is.
 */
#include "sprites/graphics/effector.h"

namespace fern {

Ptr<EffectEntity> Effector::AddEffect(std::string_view, Vec3, const Ref<platform::Node>&) { return nullptr; }

void Effector::RemoveEffect(Ptr<EffectEntity>) {}

void Effector::RemoveEffect(std::string_view) {}

void Effector::Release() {}

void Effector::RemoveEnded() {}

}  // namespace fern
