#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// What a creature does when the player sets it down.
class CSDropFunction : public IAIFunction {
 public:
  void SetDropSprite(int dropSpriteID);
};

}  // namespace fern
