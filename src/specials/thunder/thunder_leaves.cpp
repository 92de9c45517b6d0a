/*
 * Connects the behavior tree to the thunder functions: a leaf fetches its function from its owner
 * on entry and drives it from DoAction. Dragging and clinging keep running until the tree leaves
 * them, while a drop is done in one step. The leaves also look after what the player sees, namely
 * the reach marker, the preview and the countdown.
 */
#include "specials/thunder/thunder_leaves.h"

#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "hud/messages.h"
#include "merge/drops/sources/survial_data.h"
#include "merge/normal_article.h"
#include "specials/thunder/na_be_thunder_adhere_function.h"
#include "specials/thunder/thunder_article.h"
#include "specials/thunder/thunder_article_table_data_cache.h"
#include "specials/thunder/thunder_functions.h"
#include "sprites/data/thunder_article_data.h"

namespace fern {

using namespace GameConstants;

void ThunderActionDrag::OnEnter() {
  function = Owner<ThunderArticle>().GetFunction<ThunderDragFunction>(THUNDER_FUNCTION_DRAG);
  // NONE matches neither result of the check, so the first tick always sets the preview, whatever
  // the last drag left behind.
  _preview_status = PREVIEW_STATUS::NONE;
}

ResultType ThunderActionDrag::DoAction() {
  if (!function) return ResultType::Fail;
  ThunderArticle& cloud = Owner<ThunderArticle>();
  cloud.ShowThunderArea(true, cloud.Position());
  int under = -1;
  const PREVIEW_STATUS status = function->Check(under) == -1 ? PREVIEW_STATUS::HIDE : PREVIEW_STATUS::SHOW;
  // The preview changes when the answer does, not on each tick, so the effect isn't added again
  // and again over the same article.
  if (status != _preview_status) {
    _preview_status = status;
    cloud.PreviewImage(status == PREVIEW_STATUS::SHOW);
  }
  return ResultType::Running;
}

void ThunderActionDrop::OnEnter() {
  function = Owner<ThunderArticle>().GetFunction<ThunderDropFunction>(THUNDER_FUNCTION_DROP);
  // The request is used up on entry; the next OnDropBehind raises it again.
  Tree().UpdateParameter(BTConstant::IsDrop, false);
}

ResultType ThunderActionDrop::DoAction() {
  if (!function) return ResultType::Fail;
  // After a failed drop the marker goes, but after a mount it stays, since the clinging shows it
  // round the article. Both cases count as success for the tree.
  if (!function->Drop()) {
    ThunderArticle& cloud = Owner<ThunderArticle>();
    cloud.ShowThunderArea(false, cloud.Position());
  }
  return ResultType::Success;
}

void ThunderActionAdhere::OnEnter() {
  ThunderArticle& cloud = Owner<ThunderArticle>();
  function = cloud.GetFunction<ThunderAdhereFunction>(THUNDER_FUNCTION_MOUNT_ARTICLE);
  if (!function) return;
  function->OnEnter();
  // The record's survival time now counts the clinging instead of the wait: with 12 seconds left
  // to wait and an ActivateTime of 60, it becomes 60.
  Require(cloud.ThunderData()).survialData->SurvivalTime = cloud.TableData().ActivateTime;
}

ResultType ThunderActionAdhere::DoAction() {
  if (!function) return ResultType::Fail;
  ThunderArticle& cloud = Owner<ThunderArticle>();
  function->OnFrmae();
  // Sends the time left together with the full time, so the receiver can work out a share.
  Notify(MSG_HUD_NOTIFYHUD_COUNTDOWN_THUNDER, cloud.SpriteID(), Require(cloud.ThunderData()).survialData->SurvivalTime,
         cloud.TableData().ActivateTime);
  return ResultType::Running;
}

void ThunderActionAdhere::OnExit() {
  if (!function) return;
  // Letting go also lands the bolts in flight, so leaving the leaf early doesn't lose a pull that
  // has begun.
  function->Interrupt();
  if (ThunderArticle* cloud = OwnerAs<ThunderArticle>()) cloud->ShowThunderArea(false, cloud->Position());
}

void ThunderActionAdhereInterupt::OnEnter() {
  if (const auto adhere = Owner<ThunderArticle>().GetFunction<ThunderAdhereFunction>(THUNDER_FUNCTION_MOUNT_ARTICLE)) {
    adhere->Interrupt();
  }
}

void NAActionThunderAdhere::OnEnter() {
  function = Owner<NormalArticle>().GetFunction<NABeThunderAdhereFunction>(ARTICLE_FUNCTION_BE_THUNDER_MOUNT);
}

void RegisterThunderLeaves(BehaviorConfigNode& registry) {
  // The last of these belongs in the tree of a NormalArticle, the others in the cloud's own.
  registry.Config<ThunderActionDrag, ThunderActionDrop, ThunderActionAdhere, ThunderActionAdhereInterupt,
                  NAActionThunderAdhere>();
}

}  // namespace fern
