#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// Lets creatures collect from an article.
class NACollectFunction : public IAIFunction {
 public:
  bool CanBeCollected(bool includeDoing) const;
};

}  // namespace fern
