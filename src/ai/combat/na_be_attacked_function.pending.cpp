/*
 * Answers no whenever an article is asked whether it can be attacked.
 */
#include "ai/combat/na_be_attacked_function.h"

namespace fern {

bool NABeAttackedFunction::CanBeAttacked(bool) const { return false; }

}  // namespace fern
