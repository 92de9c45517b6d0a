/*
 * Lets the behaviour tree drive an article's substitution by asking its function on each tick, and
 * registers both the function and the leaf.
 */
#include "articles/functions/substitute_leaves.h"

#include "ai/functions/config_ai_function.h"
#include "ai/functions/function_steps.h"
#include "ai/tree/behavior_config_node.h"
#include "articles/functions/na_substitute_function.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"

namespace fern {

using namespace GameConstants;

void NAActionSubstitute::OnEnter() { owner = OwnerAs<NormalArticle>(); }

ResultType NAActionSubstitute::DoAction() {
  const auto function = FunctionOf<NASubstituteFunction>(owner, ARTICLE_FUNCTION_SUBSTITUTE);
  if (!function) return ResultType::Fail;
  // Doing keeps the leaf Running while no rule holds or the player has yet to confirm. The
  // function remembers Done, so entering again succeeds at once.
  return function->TrySubstitute() == FunctionResultType::Done ? ResultType::Success : ResultType::Running;
}

void RegisterSubstituteFunctions(ConfigAIFunction& registry) {
  registry.Config<NASubstituteFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_SUBSTITUTE);
}

void RegisterSubstituteLeaves(BehaviorConfigNode& registry) { registry.Config<NAActionSubstitute>(); }

}  // namespace fern
