#include "app/ai_functions.h"

#include "ai/characters/register_characters.h"
#include "ai/drops/drop_functions.h"
#include "ai/monsters/monster_functions.h"

namespace fern {

void RegisterAIFunctions([[maybe_unused]] ConfigAIFunction& registry) {
  // One line for each folder that has functions.
  RegisterCharacterAIFunctions(registry);
  RegisterDropFunctions(registry);
  RegisterMonsterFunctions(registry);
}

}  // namespace fern

namespace fern {

void RegisterRenovationAIFunctions([[maybe_unused]] ConfigAIFunction& registry) {
  // One line for each folder of the decoration scene that has functions.
}

}  // namespace fern
