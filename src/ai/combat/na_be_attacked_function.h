#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// Lets creatures attack an article.
class NABeAttackedFunction : public IAIFunction {
 public:
  bool CanBeAttacked(bool includeDoing) const;
};

}  // namespace fern
