/*
 * Supplies Update and Release with empty bodies, so calling either does nothing.
 */
#include "ai/characters/character_collect_controller.h"

namespace fern {

void CharacterCollectController::Update() {}
void CharacterCollectController::Release() {}

}  // namespace fern
