/*
 * Gives the controller an Update and a Release that do nothing.
 */
#include "specials/bubbles/bubble_super_controller.h"

namespace fern {

void BubbleSuperController::Update() {}
void BubbleSuperController::Release() {}

}  // namespace fern
