/*
 * Gives a flotage's behavior tree its actions, which signal one another through flags on the tree
 * and not by calls. A tap raises FlotagePlayAds for an advert flotage and FlotageDrop for any
 * other, and the action that answers lowers the flag as it starts. A plain drop is given through
 * FlotageClickFunction. The advert's side runs on in callbacks: the rewards are asked for, the
 * view opens, a choice comes back, the advert plays, and the prize is requested with the seed that
 * the list was made with.
 */
#include "specials/flotage/flotage_leaves.h"

#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/messages.h"
#include "ai/characters/messages.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/bi_parameters.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/states/game_control.h"
#include "map/global_grid.h"
#include "platform/app/clock.h"
#include "specials/flotage/flotage_article.h"
#include "specials/flotage/flotage_functions.h"
#include "specials/flotage/views/ui_beach_reward_model.h"
#include "sprites/animation/sprite_tween.h"
#include "sprites/data/flotage_sprite_data.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr float kReadySeconds = 0.5f;

}  // namespace

void FlotageActionReady::OnEnter() {
  // Lowered on entry, so that one tap is answered once.
  Tree().UpdateParameter(BTConstant::FlotageDrop, false);
  // The tween gets the same length, so the action succeeds about when the shrinking ends.
  dropTime = platform::Clock::RealTimeSinceStartup() + kReadySeconds;
  Owner<FlotageArticle>().Tween()->TryFlotageDrop(kReadySeconds);
}

ResultType FlotageActionReady::DoAction() {
  return platform::Clock::RealTimeSinceStartup() >= dropTime ? ResultType::Success : ResultType::Running;
}

void FlotageActionMove::OnEnter() {
  function = Owner<FlotageArticle>().GetFunction<FlotageMoveFunction>(FLOTAGE_FUNCTION_MOVE);
  // Aims afresh from wherever the flotage is now, which matters after a drag has taken it off its
  // path.
  if (function) function->EnterMove();
}

ResultType FlotageActionMove::DoAction() {
  MoveTargetData target;
  // A flotage without the move function fails here at each run; OnEnter leaves the pointer null.
  if (!function || !function->MoveTarget(target)) return ResultType::Fail;
  function->Move(target.SpriteID, target.TargetPos, target.Distance, target.speed);
  const FlotageArticle& flotage = Owner<FlotageArticle>();
  // Sent after the step, so listeners get the new position and the cell under it, the last step
  // included.
  Notify(MSG_SPRITE_MOVE_BY_AI, flotage.SpriteID(), flotage.Position(),
         GlobalGrid::ConvertWorldToCell(flotage.Position()));
  return function->HasMoveDone() ? ResultType::Success : ResultType::Running;
}

void FlotageActionClick::OnEnter() {
  const FlotageSpriteData& record = *Owner<FlotageArticle>().FlotageData();
  BIParameters parameters;
  if (record.DropType == MapEventDropType::Ad) {
    Tree().UpdateParameter(BTConstant::FlotagePlayAds, true);
    parameters.Set("appear_times", "0");
    parameters.Set("click_times", "1");
    BIEventHelper::SendEvent("balloon_appear", parameters);
    // An advert flotage leaves before FlotageDrop is raised: its tap gives nothing until the
    // advert has been watched.
    return;
  }
  Tree().UpdateParameter(BTConstant::FlotageDrop, true);
  parameters.Set("dorpid", Format("{0}", record.DropId));
  parameters.Set("position", Format("{0}", GameControl::GetCurrentStateId()));
  parameters.Set("appear_times", "0");
  parameters.Set("click_times", "1");
  Notify(MSG_BI_EVENT, "flotage", parameters);
}

void FlotageActionDrop::OnEnter() {
  flotageArticle = &Owner<FlotageArticle>();
  function = flotageArticle->GetFunction<FlotageClickFunction>(FLOTAGE_FUNCTION_CLICK);
  const TableRow row("table_level_event", flotageArticle->TableID());
  if (const std::string effect = row.Text("EventEffect"); !effect.empty()) {
    EffectManager::GetInstance().AddToWorld(
        effect, flotageArticle->TransformPos() + flotageArticle->GetSpriteMount(row.Text("EventEffectLocation")));
  }
}

ResultType FlotageActionDrop::DoAction() {
  // Any other drop type gives nothing here, yet the action succeeds all the same, so the tree goes
  // on.
  if (function && flotageArticle->FlotageData()->DropType == MapEventDropType::Drop) function->Drop();
  return ResultType::Success;
}

void FlotageActionPlayAds::OnEnter() {
  Tree().UpdateParameter(BTConstant::FlotagePlayAds, false);
  FlotageArticle& flotage = Owner<FlotageArticle>();
  flotageArticle = &flotage;
  // Kept in the leaf because OnAdPlayed sends it again with the index chosen; another seed there
  // could pay a reward other than the one shown.
  adSeed = flotage.AdSeed();
  const AdTableData* ad = AdSystem::GetInstance().GetAdTableData(flotage.FlotageData()->AdId);
  // Without a row for the advert no rewards are asked for, and so no view opens.
  if (!ad) return;
  Notify(MSG_ADVERTISEMENT_AWARD_DATA, static_cast<int>(ad->EffectNum_1), adSeed,
         Action<std::vector<DropEntityData>>{this, &FlotageActionPlayAds::ShowRewards});
}

void FlotageActionPlayAds::ShowRewards(std::vector<DropEntityData> rewards) {
  // The rewards come by callback, perhaps when the flotage is no longer there; then nothing is
  // shown.
  if (!flotageArticle) return;
  UIManager::GetInstance().Open(UIDefine::UIBeachRewardView,
                                Make<UIBeachRewardModel>(flotageArticle->FlotageData()->AdId, std::move(rewards),
                                                         Action<int, int>{this, &FlotageActionPlayAds::ConfirmPlayAd}));
}

// The flotage holds still while the advert plays.
void FlotageActionPlayAds::ConfirmPlayAd(int adId, int index) {
  if (!flotageArticle || !flotageArticle->GetBTBase()) return;
  flotageArticle->GetBTBase()->UpdateParameter(BTConstant::FlotageStopMove, true);
  // The advert's callback brings only its id and whether it was watched, so the chosen index
  // travels in the capture.
  AdSystem::GetInstance().PlayAd(
      adId, {this, [this, index](int played, bool watched) { OnAdPlayed(played, watched, index); }});
}

void FlotageActionPlayAds::OnAdPlayed(int adId, bool watched, int index) {
  // Checked again, as the flotage or its tree may have gone while the advert played.
  if (!flotageArticle || !flotageArticle->GetBTBase()) return;
  BTConcrete& tree = *flotageArticle->GetBTBase();
  if (watched) {
    // Raised only for a watched advert; after a skipped one the flotage drifts on and may be
    // tapped again.
    tree.UpdateParameter(BTConstant::IsRegisterDead, true);
    if (const AdTableData* ad = AdSystem::GetInstance().GetAdTableData(adId)) {
      Notify(MSG_ADVERTISEMENT_AWARD_DROP, static_cast<int>(ad->EffectNum_1), adSeed, index);
    }
  }
  // Lowered last and in either case: by the time a watched flotage may move, IsRegisterDead is
  // already up.
  tree.UpdateParameter(BTConstant::FlotageStopMove, false);
}

void RegisterFlotageLeaves(BehaviorConfigNode& registry) {
  registry.Config<FlotageActionReady, FlotageActionMove, FlotageActionClick, FlotageActionDrop, FlotageActionPlayAds>();
}

}  // namespace fern
