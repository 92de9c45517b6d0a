/*
 * Stubs whose Init reports no idle animations, with an empty Update and StopAll.
 */
#include "sprites/animation/sprite_standby_ani_controller.h"

namespace fern {

bool SpriteStandbyAniController::Init(int) { return false; }

void SpriteStandbyAniController::Update(float) {}

void SpriteStandbyAniController::StopAll() {}

}  // namespace fern
