/*
 * Answers no whenever a creature is asked whether it can attack.
 */
#include "ai/combat/cs_attack_function.h"

namespace fern {

bool CSAttackFunction::CanDoAttack() const { return false; }

}  // namespace fern
