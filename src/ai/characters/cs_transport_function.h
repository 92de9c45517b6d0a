#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// A creature's carrying of what it has collected.
class CSTransportFunction : public IAIFunction {
 public:
  void ReadData();
};

}  // namespace fern
