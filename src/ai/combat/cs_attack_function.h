#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// A creature's attack.
class CSAttackFunction : public IAIFunction {
 public:
  bool CanDoAttack() const;
};

}  // namespace fern
