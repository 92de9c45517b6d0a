/*
 * Ties the miracle functions to the behaviour tree. Three action leaves fetch their owning article
 * on entry and then either open a view or hand the work to one of the article's functions, and two
 * registration routines make those functions and leaves known to their registries. The leaves hold
 * no harvest or star state of their own.
 */
#include "articles/miracle/miracle_leaves.h"

#include "ai/functions/config_ai_function.h"
#include "ai/functions/function_steps.h"
#include "ai/tree/behavior_config_node.h"
#include "articles/miracle/na_miracle_function.h"
#include "articles/miracle/na_miracle_reap_function.h"
#include "articles/miracle/na_supply_miracle_up_function.h"
#include "articles/miracle/views/ui_model_miracle_up_info.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

using namespace GameConstants;

void NAActionClickMiracle::OnEnter() { _normalArticle = OwnerAs<NormalArticle>(); }

ResultType NAActionClickMiracle::DoAction() {
  // Only the status in the article data is read here, so this leaf needs no look-up of the reap
  // function.
  if (_normalArticle && _normalArticle->ArticleData().miracleStatus == static_cast<int>(ReapStatus::Recover)) {
    UIManager::GetInstance().Open(UIDefine::UIMiracleUpInfoView,
                                  Make<UIModelMiracleUpInfo>(_normalArticle->SpriteID()));
  }
  // The tap counts as handled even when no view was opened.
  return ResultType::Success;
}

void NAActionMiracleReap::OnEnter() { _normalArticle = OwnerAs<NormalArticle>(); }

ResultType NAActionMiracleReap::DoAction() {
  const auto function = FunctionOf<NAMiracleReapFunction>(_normalArticle, ARTICLE_FUNCTION_MIRACLE_REAP);
  // An article without the reap function makes the leaf fail instead of dereferencing null.
  return function ? StepResult(function->CheckStatus()) : ResultType::Fail;
}

void NAActionClickSupplyMiracleUp::OnEnter() {
  _normalArticle = OwnerAs<NormalArticle>();
  // The function is kept after the first successful look-up; a failed one is tried again at the
  // next entry.
  if (!_function)
    _function = FunctionOf<NASupplyMiracleUpFunction>(_normalArticle, ARTICLE_FUNCTION_SUPPLY_MIRACLE_STAR_UP);
}

ResultType NAActionClickSupplyMiracleUp::DoAction() { return SuccessIf(_function && _function->CheckMiracle()); }

void RegisterMiracleFunctions(ConfigAIFunction& registry) {
  registry.Config<NAMiracleFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_MIRACLE);
  registry.Config<NAMiracleReapFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_MIRACLE_REAP);
  registry.Config<NASupplyMiracleUpFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_SUPPLY_MIRACLE_STAR_UP);
}

void RegisterMiracleLeaves(BehaviorConfigNode& registry) {
  registry.Config<NAActionClickMiracle, NAActionMiracleReap, NAActionClickSupplyMiracleUp>();
}

}  // namespace fern
