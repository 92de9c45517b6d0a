#include "app/ai_functions.h"

namespace fern {

void RegisterAIFunctions([[maybe_unused]] ConfigAIFunction& registry) {
  // One line for each folder that has functions.
}

}  // namespace fern
