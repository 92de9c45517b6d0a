/*
 * Answers no whenever a creature is asked whether it can be attacked.
 */
#include "ai/combat/cs_be_attack_function.h"

namespace fern {

bool CSBeAttackFunction::CanBeAttacked(bool, int64_t) const { return false; }

}  // namespace fern
