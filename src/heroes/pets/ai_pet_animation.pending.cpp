/*
 * Gives the pet animation empty bodies, so updating it does nothing.
 */
#include "heroes/pets/ai_pet_animation.h"

namespace fern {

AIPetAnimation::AIPetAnimation() = default;

void AIPetAnimation::Update(float) {}

void AIPetAnimation::Destroy() {}

}  // namespace fern
