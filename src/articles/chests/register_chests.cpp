/*
 * Ties two chest functions to the article sprite kind, each under its own function constant, so
 * that the registry passed in can relate constant to class.
 */
#include "articles/chests/register_chests.h"

#include "ai/functions/config_ai_function.h"
#include "articles/chests/na_new_treasure_function.h"
#include "articles/chests/na_treasure_drop_function.h"
#include "core/game_constants.h"

namespace fern {

void RegisterChestAIFunctions(ConfigAIFunction& registry) {
  using namespace GameConstants;
  registry.Config<NATreasureDropFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_TREASURE);
  registry.Config<NANewTreasureFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_NEW_TREASURE);
}

}  // namespace fern
