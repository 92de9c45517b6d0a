#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// Makes a sprite drop things when it is tapped.
class SpriteClickDropFunction : public IAIFunction {
 public:
  bool EnableDrop() const;
};

}  // namespace fern
