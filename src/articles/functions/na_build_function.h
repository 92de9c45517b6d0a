#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// Lets creatures build an article.
class NABuildFunction : public IAIFunction {
 public:
  bool CanBeBuilt(bool includeDoing) const;
};

}  // namespace fern
