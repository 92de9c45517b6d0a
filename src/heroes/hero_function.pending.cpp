/*
 * Defines HeroFunction so that stamina is never unlimited and Update does nothing.
 */
#include "heroes/hero_function.h"

namespace fern {

HeroFunction::HeroFunction(CharacterSprite&) {}

bool HeroFunction::IsUnLimitUp() const { return false; }

void HeroFunction::Update(float) {}

}  // namespace fern
