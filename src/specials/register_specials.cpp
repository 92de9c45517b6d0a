/*
 * Joins the special sprites to the two registries that the AI is built from. One function passes
 * the leaf registry on to each special's own registration, so behavior trees can name those
 * leaves. The other ties a function class to an object type and a function constant. A special
 * that runs through a tree, such as the merge cloud, needs its entries in both.
 */
#include "specials/register_specials.h"

#include "ai/functions/config_ai_function.h"
#include "articles/bubble_big/bubble_big_leaves.h"
#include "core/game_constants.h"
#include "specials/air_balloon/air_balloon_leaves.h"
#include "specials/bubbles/bubble_click_function.h"
#include "specials/bubbles/bubble_leaves.h"
#include "specials/flotage/flotage_functions.h"
#include "specials/flotage/flotage_leaves.h"
#include "specials/purple_ball/purple_ball_functions.h"
#include "specials/purple_ball/purple_ball_leaves.h"
#include "specials/rain/merge_cloud_function.h"
#include "specials/thunder/na_be_thunder_adhere_function.h"
#include "specials/thunder/thunder_functions.h"
#include "specials/thunder/thunder_leaves.h"

namespace fern {

using namespace GameConstants;

void RegisterSpecialLeaves(BehaviorConfigNode& registry) {
  RegisterBubbleLeaves(registry);
  RegisterPurpleBallLeaves(registry);
  RegisterFlotageLeaves(registry);
  RegisterAirBalloonLeaves(registry);
  RegisterBubbleBigLeaves(registry);
  RegisterMergeCloudLeaves(registry);
  RegisterThunderLeaves(registry);
}

void RegisterSpecialAIFunctions(ConfigAIFunction& registry) {
  // A super bubble pops through the same function; the super bit makes none.
  registry.Config<BubbleClickFunction>(GAMEOBJECT_SPRITE_BUBBLE, BUBBLE_FUNCTION_CLICK);
  // The big bubble registers its functions itself, so changes to them do not belong in this list.
  RegisterBubbleBigAIFunctions(registry);
  registry.Config<PurpleBallScoreFunction>(GAMEOBJECT_PURPLE_BALL, PURPLE_BALL_FUNCTION_SCORE);
  registry.Config<PurpleBallGroupFunction>(GAMEOBJECT_PURPLE_BALL, PURPLE_BALL_FUNCTION_UNLOCK_GROUP);
  registry.Config<FlotageClickFunction>(GAMEOBJECT_SPRITE_SCENE_INTERACTIVE, FLOTAGE_FUNCTION_CLICK);
  registry.Config<FlotageMoveFunction>(GAMEOBJECT_SPRITE_SCENE_INTERACTIVE, FLOTAGE_FUNCTION_MOVE);
  // MergeCloudArticle::Init asks for its functions with this same pair, and MergeCloudAction
  // fetches the function by the same constant. All three places must agree, or the leaf finds no
  // function and fails.
  registry.Config<MergeCloudFunction>(GAMEOBJECT_MERGE_OUTPUT_CLOUD, MERGE_OUTPUT_CLOUD_FUNCTION);
  registry.Config<ThunderDragFunction>(GAMEOBJECT_SPRITE_THUNDER, THUNDER_FUNCTION_DRAG);
  registry.Config<ThunderDropFunction>(GAMEOBJECT_SPRITE_THUNDER, THUNDER_FUNCTION_DROP);
  registry.Config<ThunderAdhereFunction>(GAMEOBJECT_SPRITE_THUNDER, THUNDER_FUNCTION_MOUNT_ARTICLE);
  // Every article may carry a thunder cloud.
  registry.Config<NABeThunderAdhereFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_BE_THUNDER_MOUNT);
}

}  // namespace fern
