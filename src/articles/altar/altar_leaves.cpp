/*
 * Connects the altar's behaviour tree to its two functions. The conditions count the partners that
 * are at work on the altar, and the actions then drive the matching countdown one tick at a time
 * or start an advert. Each leaf looks up the altar and its function on entry, and an action
 * without its function does no work.
 */
#include "articles/altar/altar_leaves.h"

#include "ads_analytics/ad_system.h"
#include "ai/functions/config_ai_function.h"
#include "ai/functions/function_steps.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_constant.h"
#include "articles/altar/altar_functions.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"

namespace fern {
namespace {

using namespace GameConstants;

int Doing(const NormalArticle* altar, int64_t bit) {
  const auto& relations = GameServer::GetInstance().aiRelationProxy;
  // A missing altar or relation proxy counts as nobody at work, so the conditions simply fail.
  return altar && relations ? relations->DoingCount(altar->SpriteID(), bit) : 0;
}

}  // namespace

void AltarConditionReset::OnEnter() { _normalArticle = OwnerAs<NormalArticle>(); }

ResultType AltarConditionReset::Condition() { return SuccessIf(Doing(_normalArticle, ARTICLE_FUNCTION_ALTAR) > 0); }

void AltarConditionUpgrade::OnEnter() { _normalArticle = OwnerAs<NormalArticle>(); }

ResultType AltarConditionUpgrade::Condition() {
  // The count is tested first because it is 0 for a null altar, which keeps the second test from
  // reading through a null pointer.
  return SuccessIf(Doing(_normalArticle, ARTICLE_FUNCTION_ALTAR_UPGRADE) >= 1 &&
                   _normalArticle->ArticleData().upgradeAltarId > 0);
}

void AltarActionUpgrade::OnEnter() {
  _normalArticle = OwnerAs<NormalArticle>();
  _function = FunctionOf<AltarUpgradeFunction>(_normalArticle, ARTICLE_FUNCTION_ALTAR_UPGRADE);
  if (!_normalArticle) return;
  const TableRow row("table_article", _normalArticle->TableID());
  _heroLvupLocation = row.Text("HeroLvupLocation");
  _heroLvUpEffect = row.Text("HeroLvup");
  _normalArticle->AddEffect(_heroLvUpEffect, _heroLvupLocation);
}

ResultType AltarActionUpgrade::DoAction() {
  return _function ? StepResult(_function->UpgradeProgress()) : ResultType::Fail;
}

void AltarActionUpgrade::OnExit() {
  // Uses the name stored on entry, so the effect taken off is the one that was put on.
  if (_normalArticle && !_heroLvUpEffect.empty()) _normalArticle->RemoveEffect(_heroLvUpEffect);
}

void AltarActionPlayAds::OnEnter() {
  // The request is used up before anything can return early; left standing, it could start the
  // same advert again.
  Tree().UpdateParameter(BTConstant::AltarPlayAds, false);
  _normalArticle = OwnerAs<NormalArticle>();
  _function = FunctionOf<AltarUpgradeFunction>(_normalArticle, ARTICLE_FUNCTION_ALTAR_UPGRADE);
  if (!_function) return;
  // The leaf succeeds without waiting for the advert. Its outcome arrives later in OnAdvert.
  AdSystem::GetInstance().PlayAd(Tree().Parameter(BTConstant::AltarAdsId),
                                 Action<int, bool>(_function.Get(), &AltarUpgradeFunction::OnAdvert));
}

void AltarActionHeroReset::OnEnter() {
  _function = FunctionOf<AltarResetFunction>(OwnerAs<NormalArticle>(), ARTICLE_FUNCTION_ALTAR);
}

ResultType AltarActionHeroReset::DoAction() {
  if (!_function) return ResultType::Fail;
  _function->ResetHero();
  // Never succeeds by itself: the end of the rest shows when ResetHero's report lets the partners
  // go.
  return ResultType::Running;
}

void RegisterAltarFunctions(ConfigAIFunction& registry) {
  // The leaves fetch these functions by the same constants, so type and constant have to stay
  // paired here and there.
  registry.Config<AltarResetFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_ALTAR);
  registry.Config<AltarUpgradeFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_ALTAR_UPGRADE);
}

void RegisterAltarLeaves(BehaviorConfigNode& registry) {
  registry.Config<AltarConditionReset, AltarConditionUpgrade, AltarActionUpgrade, AltarActionPlayAds,
                  AltarActionHeroReset>();
}

}  // namespace fern
