#pragma once

#include "base/object.h"

namespace fern {

// Marks the articles of an activity map that an order asks for.
class AIOrderPrompt : public Object {
 public:
  AIOrderPrompt();
  void Destroy();
};

}  // namespace fern
