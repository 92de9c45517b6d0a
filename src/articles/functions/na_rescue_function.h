#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// Holds an article captive until the player hands over the key article that its row names.
class NARescueFunction : public IAIFunction {
 public:
  // The table id of the key article.
  int RescueUnlockId() const;
};

}  // namespace fern
