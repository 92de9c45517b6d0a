#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// A creature's collecting from an article.
class CSCollectFunction : public IAIFunction {
 public:
  bool CanDoCollect() const;
};

}  // namespace fern
