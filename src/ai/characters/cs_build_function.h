#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// A creature's work on a building.
class CSBuildFunction : public IAIFunction {
 public:
  bool CanDoBuild() const;
};

}  // namespace fern
