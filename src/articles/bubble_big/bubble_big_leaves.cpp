/*
 * Lets the behaviour tree ask for payment for a big bubble and open it, by handing both steps to
 * the article's bubble function. Both actions succeed at once, even when the article has no such
 * function.
 */
#include "articles/bubble_big/bubble_big_leaves.h"

#include "ai/functions/config_ai_function.h"
#include "ai/tree/behavior_config_node.h"
#include "articles/bubble_big/na_bubble_big_function.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"

namespace fern {
namespace {

using namespace GameConstants;

}  // namespace

void NABubbleBigLeaf::OnEnter() {
  normalArticle = &Owner<NormalArticle>();
  function = normalArticle->GetFunction<NABubbleBigFunction>(ARTICLE_FUNCTION_BUBBLE_BIG);
}

ResultType NAActionBubbleBigUnLock::DoAction() {
  if (function) function->UnLock();
  return ResultType::Success;
}

// An article that is out of its bubble already gives no second drop.
ResultType NAActionBubbleBigOpen::DoAction() {
  if (!function || normalArticle->ArticleData().articleStateType != ARTICLE_STATE_BUBBLE_BIG)
    return ResultType::Success;
  // Open sets the article to its standard state, which is what the check above looks for, so
  // running this leaf again cannot bring a second drop.
  function->Open();
  function->UnLockDrop();
  return ResultType::Success;
}

void RegisterBubbleBigLeaves(BehaviorConfigNode& registry) {
  registry.Config<NAActionBubbleBigUnLock, NAActionBubbleBigOpen>();
}

void RegisterBubbleBigAIFunctions(ConfigAIFunction& registry) {
  registry.Config<NABubbleBigFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_BUBBLE_BIG);
}

}  // namespace fern
