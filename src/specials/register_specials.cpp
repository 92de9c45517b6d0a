#include "specials/register_specials.h"

#include "ai/functions/config_ai_function.h"
#include "core/game_constants.h"
#include "specials/bubbles/bubble_click_function.h"
#include "specials/bubbles/bubble_leaves.h"

namespace fern {

using namespace GameConstants;

void RegisterSpecialLeaves(BehaviorConfigNode& registry) { RegisterBubbleLeaves(registry); }

void RegisterSpecialAIFunctions(ConfigAIFunction& registry) {
  // A super bubble pops through the same function; the super bit makes none.
  registry.Config<BubbleClickFunction>(GAMEOBJECT_SPRITE_BUBBLE, BUBBLE_FUNCTION_CLICK);
}

}  // namespace fern
