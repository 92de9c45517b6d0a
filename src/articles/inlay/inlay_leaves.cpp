/*
 * Two behaviour-tree leaves turn a tap on an article into a call on its inlay function, and two
 * registration calls tie those functions and leaves to the sprite article type. Each leaf looks
 * its function up on entry and keeps it for later entries, so DoAction must still cope with
 * finding none.
 */
#include "articles/inlay/inlay_leaves.h"

#include "ai/functions/config_ai_function.h"
#include "ai/functions/function_steps.h"
#include "ai/tree/behavior_config_node.h"
#include "articles/inlay/na_inlay_function.h"
#include "articles/inlay/views/ui_inlay_info_model.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

using namespace GameConstants;

void NAActionClickInlay::OnEnter() {
  _normalArticle = OwnerAs<NormalArticle>();
  if (!_function) _function = FunctionOf<NAInlayFunction>(_normalArticle, ARTICLE_FUNCTION_INLAY);
}

ResultType NAActionClickInlay::DoAction() {
  // The leaf succeeds whatever happens: with no function, or with a host that is complete or
  // building, the tap simply does nothing.
  if (!_function) return ResultType::Success;
  if (_function->State() == InlayStateType::INIT) {
    UIManager::GetInstance().Open(UIDefine::UIInlayInfoView, Make<UIInlayInfoModel>(_normalArticle->TableID()));
  } else if (_function->State() == InlayStateType::INLAYING) {
    _function->ForceToInlaySprite();
  }
  return ResultType::Success;
}

void NAActionClickBeInlay::OnEnter() {
  _normalArticle = OwnerAs<NormalArticle>();
  if (!_function) _function = FunctionOf<NABeInlayFunction>(_normalArticle, ARTICLE_FUNCTION_BE_INLAY);
}

// Unlike the host's leaf, this one reports whether the piece was really sent.
ResultType NAActionClickBeInlay::DoAction() { return SuccessIf(_function && _function->SendToHost()); }

void RegisterInlayFunctions(ConfigAIFunction& registry) {
  registry.Config<NAInlayFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_INLAY);
  registry.Config<NABeInlayFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_BE_INLAY);
}

void RegisterInlayLeaves(BehaviorConfigNode& registry) { registry.Config<NAActionClickInlay, NAActionClickBeInlay>(); }

}  // namespace fern
