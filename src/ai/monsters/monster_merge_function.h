#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// A monster's merging with its like.
class MonsterMergeFunction : public IAIFunction {
 public:
  bool CanBeToMerge() const;
};

}  // namespace fern
