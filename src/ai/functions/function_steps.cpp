/*
 * Translates a function's step into a tree result; a value without a case fails.
 */
#include "ai/functions/function_steps.h"

namespace fern {

ResultType StepResult(FunctionResultType step) {
  switch (step) {
    case FunctionResultType::Doing: return ResultType::Running;
    case FunctionResultType::Done: return ResultType::Success;
    default: return ResultType::Fail;
  }
}

}  // namespace fern
