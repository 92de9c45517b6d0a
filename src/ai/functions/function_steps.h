#pragma once

#include <cstdint>

#include "ai/functions/ai_function.h"
#include "ai/tree/node_type.h"

namespace fern {

// How a leaf that drives one function of its sprite finds it, and what it makes of each step.

// The function under this bit of a sprite, as a Role; null when there is no sprite or it has no such function.
template <class Role, class Sprite>
Ptr<Role> FunctionOf(Sprite* sprite, int64_t bit) {
  return sprite ? sprite->template GetFunction<Role>(bit) : nullptr;
}

// Doing runs on, Done succeeds, and the rest fails.
ResultType StepResult(FunctionResultType step);

}  // namespace fern
