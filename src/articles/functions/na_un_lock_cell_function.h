#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// Heals the ground round an article.
class NAUnLockCellFunction : public IAIFunction {
 public:
  bool NeedFollowCure(Cell cell) const;
};

}  // namespace fern
