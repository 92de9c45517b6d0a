/*
 * Defines a defaulted constructor and a Release that does nothing.
 */
#include "heroes/buffs/hero_buff_homeland_controller.h"

namespace fern {

HeroBuffHomelandController::HeroBuffHomelandController() = default;
void HeroBuffHomelandController::Release() {}

}  // namespace fern
