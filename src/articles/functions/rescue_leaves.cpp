/*
 * Links a tap on a captor to its rescue function, and registers the captor's and captive's
 * functions for articles. The leaf finds the function by the same id it is registered under.
 */
#include "articles/functions/rescue_leaves.h"

#include "ai/functions/config_ai_function.h"
#include "ai/tree/behavior_config_node.h"
#include "articles/functions/na_rescue_function.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"

namespace fern {

using namespace GameConstants;

void NAActionRescueClick::OnEnter() {
  _normalArticle = OwnerAs<NormalArticle>();
  // The function is looked up once and kept for later taps on this leaf.
  if (_normalArticle && !_function) _function = _normalArticle->GetFunction<NARescueFunction>(ARTICLE_FUNCTION_RESCUE);
  if (_function) _function->Rescue();
}

void RegisterRescueFunctions(ConfigAIFunction& registry) {
  registry.Config<NARescueFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_RESCUE);
  registry.Config<NABeRescueFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_BE_RESCUE);
}

void RegisterRescueLeaves(BehaviorConfigNode& registry) { registry.Config<NAActionRescueClick>(); }

}  // namespace fern
