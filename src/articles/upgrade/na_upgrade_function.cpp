/*
 * Replaces an article with a better one after payment. OnUpdate keeps the tree's EnableUpgrade
 * flag current, NAActionUpgrade calls Upgrade to show the offer, and the offer carries
 * UpgradeCallBack along as the step to run once it is paid. The callback does not create anything
 * itself: it queues the drops under the sprite's id and tells the tree, through IsRegisterDead,
 * that the article is to end.
 */
#include "articles/upgrade/na_upgrade_function.h"

#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/functions/config_ai_function.h"
#include "ai/functions/function_steps.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/messages.h"
#include "config/table_row.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/messages.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/handles/handle_proxy.h"

namespace fern {

using namespace GameConstants;

void NAUpgradeFunction::Init(ISprite& sprite) { _normalArticle = dynamic_cast<NormalArticle*>(&sprite); }

// Asked again on every update, because the answer can change while the article stands still.
void NAUpgradeFunction::OnUpdate(float) {
  const Ptr<HandleProxy>& handles = GameServer::GetInstance().handleProxy;
  BTConcrete* tree = _normalArticle ? _normalArticle->GetBTBase() : nullptr;
  if (!tree || !handles) return;
  tree->UpdateParameter(
      BTConstant::EnableUpgrade,
      handles->IsSpriteValidHandle(_normalArticle->SpriteID(), _normalArticle->SpriteType(), ARTICLE_LEVEL_UP));
}

// Charges nothing; it sends the price and the callback with the offer. The callback is bound to
// this function.
void NAUpgradeFunction::Upgrade() {
  if (!_normalArticle) return;
  const NormalArticleTableData& row = _normalArticle->TableData();
  Notify(MSG_HUD_NOTIFYHUD_ENABLE_UPGRADE, _normalArticle->SpriteID(), row.TempleCostType, row.TempleCostValue,
         Action<std::string>(this, &NAUpgradeFunction::UpgradeCallBack));
}

void NAUpgradeFunction::UpgradeCallBack(const std::string&) {
  // A second confirmation, from a popup that was opened twice, would leave a second upgraded article.
  if (!_normalArticle || _normalArticle->MonitorDead() || std::exchange(upgraded, true)) return;
  if (BTConcrete* tree = _normalArticle->GetBTBase()) tree->UpdateParameter(BTConstant::IsRegisterDead, true);
  const int id = _normalArticle->SpriteID();
  const Cell cell = _normalArticle->Coordinate();
  const TableRow row("table_article", _normalArticle->ArticleData().ID);
  if (const Ptr<SpriteDeadDropProxy>& deadDrop = GameServer::GetInstance().spriteDeadDropProxy) {
    // Without a positive UpgradeID no article is queued. The drop below is decided separately, so
    // a row may give either, both or neither.
    if (const int better = row.Int("UpgradeID", -1); better > 0) {
      deadDrop->AddData(id, DropEntityData(id, SPRITE_SOURCE_BUILD_UPGRADE, better, cell, Vec3(0), -1), false);
    }
    if (const int drop = row.Int("UpgradeDropId", -1); drop > 0) {
      // The cost recorded on this article goes along as input to the drop.
      const int variable = _normalArticle->ArticleData().treasureCost;
      deadDrop->AddData(id, DropInputDropData(id, SPRITE_SOURCE_BUILD_UPGRADE, cell, variable, -1, drop), false);
    }
  }
  // Played whether or not anything was queued.
  EffectManager::GetInstance().AddToWorld(
      row.Get("UpEffect"), _normalArticle->Position() + _normalArticle->GetSpriteMount(row.Text("UpEffectLocation")));
}

void NAActionUpgrade::OnEnter() {
  auto* article = OwnerAs<NormalArticle>();
  function = FunctionOf<NAUpgradeFunction>(article, ARTICLE_FUNCTION_UPGRADE);
}

// Succeeds as soon as the offer is sent, so the tree does not wait for the player to pay.
ResultType NAActionUpgrade::DoAction() {
  if (function) function->Upgrade();
  return ResultType::Success;
}

void RegisterUpgradeLeaves(BehaviorConfigNode& registry) { registry.Config<NAActionUpgrade>(); }

void RegisterUpgradeAIFunctions(ConfigAIFunction& registry) {
  registry.Config<NAUpgradeFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_UPGRADE);
}

}  // namespace fern
