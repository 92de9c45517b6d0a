#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

enum class SubstituteType { Season, Chain, ChainGroup, HomeLevel };

// Turns an article into another when the time has come.
class NASubstituteFunction : public IAIFunction {
 public:
  // Something that this rule depends on may have changed.
  void SetFlag(SubstituteType type);
};

}  // namespace fern
