#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// Lets monsters steal an article.
class NABeStolenFunction : public IAIFunction {
 public:
  bool CanBeStolen() const;
};

}  // namespace fern
