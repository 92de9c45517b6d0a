/*
 * Ties the drop abilities to the kinds of sprite that can have them, each under its function bit.
 */
#include "ai/drops/drop_functions.h"

#include "ai/drops/sprite_click_drop_function.h"
#include "ai/drops/sprite_survial_drop_function.h"
#include "ai/drops/sprite_time_drop_function.h"
#include "ai/functions/config_ai_function.h"
#include "core/game_constants.h"

namespace fern {

void RegisterDropFunctions(ConfigAIFunction& registry) {
  using namespace GameConstants;
  for (const int64_t kind : {GAMEOBJECT_SPRITE_ARTICLE, GAMEOBJECT_CLOUD}) {
    registry.Config<SpriteClickDropFunction>(kind, ARTICLE_FUNCTION_TOUCHDROP);
    registry.Config<SpriteTimeDropFunction>(kind, ARTICLE_FUNCTION_TIMEDROP);
    registry.Config<SpriteSurvialDropFunction>(kind, ARTICLE_FUNCTION_SURVIAL);
  }
  // Thunder gets the survial drop alone, under its own bit, since its functions are numbered apart
  // from the articles' ones.
  registry.Config<SpriteSurvialDropFunction>(GAMEOBJECT_SPRITE_THUNDER, THUNDER_FUNCTION_SURVIAL);
}

}  // namespace fern
