/*
 * Gives the controller's Update and Release empty bodies, so both do nothing.
 */
#include "tutorial/pregram_controller.h"

namespace fern {

void PregramController::Update() {}
void PregramController::Release() {}

}  // namespace fern
