/*
 * Connects taps, drags and drops on an article to the behaviour tree. The leaves run when the tree
 * enters them, find the article through their owner and pass the work on to its NADragFunction or
 * its click listeners. The two registration functions at the end make the leaves and functions
 * known, together with those for unlocking cells and for upgrades.
 */
#include "articles/touch/article_touch_leaves.h"

#include "ai/functions/config_ai_function.h"
#include "ai/functions/function_steps.h"
#include "ai/messages.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_constant.h"
#include "articles/functions/na_un_lock_cell_function.h"
#include "articles/messages.h"
#include "articles/touch/na_drag_function.h"
#include "articles/upgrade/na_upgrade_function.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "persistence/save_soon.h"

namespace fern {
namespace {

using namespace GameConstants;

Ptr<NADragFunction> DragOf(NormalArticle* article) {
  return FunctionOf<NADragFunction>(article, ARTICLE_FUNCTION_DRAG);
}

}  // namespace

// Tells the others to unbind from the article before the drag is announced. DoAction then answers
// Running, so the leaf stays active until the tree leaves it and OnExit ends the drag.
void NAActionDrag::OnEnter() {
  auto* article = OwnerAs<NormalArticle>();
  function = DragOf(article);
  if (!article) return;
  Notify(MSG_ARTICLE_SOFT_UNBIND, article->SpriteID());
  if (function) function->BeginDrag();
}

// A tree also resets its nodes when nothing ran, so only a drag that began is ended.
void NAActionDrag::OnExit() {
  // The exchange empties the field before EndDrag runs, so a repeated OnExit finds null and
  // neither ends the drag nor saves a second time.
  if (const Ptr<NADragFunction> began = std::exchange(function, nullptr)) {
    began->EndDrag();
    SaveAfterPlay();  // where it was put down, and what it merged with
  }
}

// Clears IsDrop on entry, so that one drop request does not start this leaf again.
void NAActionDrop::OnEnter() {
  function = DragOf(OwnerAs<NormalArticle>());
  Tree().UpdateParameter(BTConstant::IsDrop, false);
}

// Succeeds even without a drag function, so the tree moves on.
ResultType NAActionDrop::DoAction() {
  if (function) function->Drop();
  if (const auto* article = OwnerAs<NormalArticle>()) Notify(MSG_ARTICLE_SOFT_UNBIND, article->SpriteID());
  return ResultType::Success;
}

// Keeps the id from before the listeners run, for the magic book message in DoAction.
void NAActionClick::OnEnter() {
  if (const auto* article = OwnerAs<NormalArticle>()) _spriteId = article->SpriteID();
}

// An article without a tree takes no taps: it fails before a listener is told or a save is asked
// for.
ResultType NAActionClick::DoAction() {
  auto* article = OwnerAs<NormalArticle>();
  if (!article || !article->GetBTBase()) return ResultType::Fail;
  for (const Ptr<IAIArticleClickListener>& listener : article->ClickListeners()) listener->OnClick();
  if (article->TableData().TagType == ARTICLE_MAGIC_BOOK) {
    Notify(MSG_CLICK_MAGIC_BOOK, _spriteId, article->TableData().ArticleID);
  }
  SaveAfterPlay();  // what the tap dropped, opened or used up
  return ResultType::Success;
}

void RegisterTouchLeaves(BehaviorConfigNode& registry) {
  registry.Config<NAActionDrag, NAActionDrop, NAActionClick>();
  RegisterUnLockCellLeaves(registry);
  RegisterUpgradeLeaves(registry);
}

// The ids given here must match those used for lookup, as DragOf does with ARTICLE_FUNCTION_DRAG.
void RegisterTouchAIFunctions(ConfigAIFunction& registry) {
  registry.Config<NADragFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_DRAG);
  registry.Config<NAUnLockCellFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_UNLOCK_CELL);
  RegisterUpgradeAIFunctions(registry);
}

}  // namespace fern
