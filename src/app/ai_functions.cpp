/*
 * Fills the ConfigAIFunction registry that the caller passes in. Map sprites and the decoration
 * scene have an entry point each, and neither calls the other, so a caller that wants both sets
 * has to call both. The map's list is delegated to the folders, while the decoration scene also
 * names two function classes here. Nothing is kept in this code between calls: what is registered
 * lives in the registry.
 */
#include "app/ai_functions.h"

#include "activitylevel/na_activity_order_conversion_function.h"
#include "ai/characters/register_characters.h"
#include "ai/drops/drop_functions.h"
#include "ai/functions/config_ai_function.h"
#include "ai/monsters/monster_functions.h"
#include "ai/renovation/biology_move_function.h"
#include "ai/renovation/biology_respond_article_double_click_function.h"
#include "ai/renovation/renovation_article_leaves.h"
#include "articles/altar/altar_leaves.h"
#include "articles/chests/register_chests.h"
#include "articles/functions/na_dead_by_limit_function.h"
#include "articles/functions/rescue_leaves.h"
#include "articles/functions/substitute_leaves.h"
#include "articles/inlay/inlay_leaves.h"
#include "articles/lodging/lodging_leaves.h"
#include "articles/miracle/miracle_leaves.h"
#include "articles/touch/article_touch_leaves.h"
#include "articles/turret/turret_function.h"
#include "articles/work/register_work.h"
#include "core/game_constants.h"
#include "heroes/hero_leaves.h"
#include "heroes/pets/pets_leaves.h"
#include "heroes/summon/sprite_summoner_function.h"
#include "newhome/orders/na_spine_order_function.h"
#include "specials/register_specials.h"

namespace fern {

void RegisterAIFunctions(ConfigAIFunction& registry) {
  // One line for each folder that has functions.
  RegisterCharacterAIFunctions(registry);
  // Many of these folders have a twin call in RegisterTreeLeaves, for instance RegisterChestLeaves
  // for this one. The two lists are separate, so a folder with both functions and leaves needs a
  // line in each.
  RegisterChestAIFunctions(registry);
  RegisterDropFunctions(registry);
  RegisterMonsterFunctions(registry);
  RegisterAltarFunctions(registry);
  RegisterInlayFunctions(registry);
  RegisterLodgingFunctions(registry);
  RegisterSubstituteFunctions(registry);
  RegisterRescueFunctions(registry);
  RegisterSpecialAIFunctions(registry);
  RegisterMiracleFunctions(registry);
  RegisterWorkAIFunctions(registry);
  RegisterTurretFunctions(registry);
  // Has no counterpart among the calls in RegisterTreeLeaves.
  RegisterDeadByLimitFunctions(registry);
  RegisterTouchAIFunctions(registry);
  RegisterHeroAIFunctions(registry);
  RegisterSummonerFunctions(registry);
  RegisterOrderFunctions(registry);
  RegisterActivityOrderFunctions(registry);
  RegisterPetsAIFunctions(registry);
}

void RegisterRenovationAIFunctions(ConfigAIFunction& registry) {
  RegisterRenovationArticleFunctions(registry);
  // The template argument is the class, the first constant the kind of object it is for, and the
  // second the function's own name in the configuration.
  registry.Config<BiologyRespondArticleDoubleClickFunction>(
      GameConstants::GAMEOBJECT_SPRITE_RENOVATION_BIOLOGY,
      GameConstants::BIOLOGY_FUNCTION_RESPOND_ARTICLE_DOUBLE_CLICK);
  // Shares its object constant with the entry above, so only the function constant tells the two
  // apart.
  registry.Config<BiologyMoveFunction>(GameConstants::GAMEOBJECT_SPRITE_RENOVATION_BIOLOGY,
                                       GameConstants::BIOLOGY_FUNCTION_MOVE);
}

}  // namespace fern
