/*
 * Two behaviour-tree leaves pass their work to a lodging function on their own article, and two
 * calls register those functions and leaves. The sleep leaf looks its function up on entry, while
 * the stay-home leaf keeps only the article and looks the function up at each action.
 */
#include "articles/lodging/lodging_leaves.h"

#include "ai/functions/config_ai_function.h"
#include "ai/functions/function_steps.h"
#include "ai/tree/behavior_config_node.h"
#include "articles/functions/na_dragon_room_function.h"
#include "articles/lodging/na_stay_home_function.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"

namespace fern {

using namespace GameConstants;

void NAActionRecoverSleep::OnEnter() {
  const auto* article = OwnerAs<NormalArticle>();
  function = FunctionOf<NADragonRoomFunction>(article, ARTICLE_FUNCTION_SLEEP);
}

ResultType NAActionRecoverSleep::DoAction() {
  if (!function) return ResultType::Fail;
  function->Sleep();
  return ResultType::Success;
}

void NAActionStayHome::OnEnter() { owner = OwnerAs<NormalArticle>(); }

ResultType NAActionStayHome::DoAction() {
  const auto function = FunctionOf<NAStayHomeFunction>(owner, ARTICLE_FUNCTION_STAY_HOME);
  if (!function) return ResultType::Fail;
  // Fail is kept for an article without the function; a false result gives Running, so the leaf
  // stays unfinished and can be asked again.
  return function->GetResult() ? ResultType::Success : ResultType::Running;
}

void RegisterLodgingFunctions(ConfigAIFunction& registry) {
  registry.Config<NADragonRoomFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_SLEEP);
  registry.Config<NAStayHomeFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_STAY_HOME);
}

void RegisterLodgingLeaves(BehaviorConfigNode& registry) { registry.Config<NAActionRecoverSleep, NAActionStayHome>(); }

}  // namespace fern
