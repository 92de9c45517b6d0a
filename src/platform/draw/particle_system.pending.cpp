/*
 * Gives ParticleSystem bodies that do nothing: it never plays, adds nothing to the draw list and
 * reports a default rectangle as its bounds. The overrides do not call on to Renderer either.
 */
#include "platform/draw/particle_system.h"

namespace fern {

void platform::ParticleSystem::Describe(Fields&) {}

void platform::ParticleSystem::Validate() const {}

void platform::ParticleSystem::Play(bool) {}

void platform::ParticleSystem::Stop(bool) {}

bool platform::ParticleSystem::IsPlaying() const { return false; }

Rect platform::ParticleSystem::LocalBounds() const { return {}; }

void platform::ParticleSystem::Draw(DrawList&) {}

void platform::ParticleSystem::OnEnable() {}

void platform::ParticleSystem::OnDisable() {}

void platform::ParticleSystem::Update() {}

}  // namespace fern
