#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// A creature's side of being attacked.
class CSBeAttackFunction : public IAIFunction {
 public:
  bool CanBeAttacked(bool isCareSpriteType, int64_t attackerType) const;
};

}  // namespace fern
