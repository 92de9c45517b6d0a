/*
 * Offers to store a tapped article in the backpack, and tests whether an article currently asks
 * for food. The click action remembers the article's sprite id on entry, then sends the HUD a
 * message carrying SaveToBackpack as its callback. The storing itself happens only when that
 * callback runs, so it checks everything afresh. The two registration functions make the leaves
 * and the feed function known to their registries.
 */
#include "heroes/pets/pets_leaves.h"

#include "ai/functions/config_ai_function.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/messages.h"
#include "heroes/pets/na_feed_function.h"
#include "heroes/pets/pet_back_pack_proxy.h"
#include "hud/messages.h"
#include "merge/normal_article.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

using namespace GameConstants;

void NAActionPetsBackPackClick::OnEnter() {
  _normalArticle = OwnerAs<NormalArticle>();
  _spriteId = _normalArticle ? _normalArticle->SpriteID() : -1;
}

ResultType NAActionPetsBackPackClick::DoAction() {
  const Ptr<PetBackPackProxy>& backpack = GameServer::GetInstance().petBackPackProxy;
  if (backpack && backpack->BackpackIsOpen() && _normalArticle) {
    Notify(MSG_HUD_PETS_BACKPACK, _spriteId, Action<>{this, &NAActionPetsBackPackClick::SaveToBackpack});
  }
  // Succeeds whether or not the button was offered, so a closed backpack does not make this leaf
  // fail.
  return ResultType::Success;
}

// The widget may be pressed long after the tap: the article is looked up again, as it may have gone meanwhile.
void NAActionPetsBackPackClick::SaveToBackpack() {
  const GameServer& server = GameServer::GetInstance();
  const Ptr<NormalArticle> article =
      server.spriteProxy ? server.spriteProxy->GetSprite<NormalArticle>(_spriteId) : nullptr;
  if (!article || !server.petBackPackProxy) return;
  // A pet whose food icon shows is not stored: the press ends here without a message.
  if (const Ptr<NAFeedFunction> feed = article->GetFunction<NAFeedFunction>(ARTICLE_FUNCTION_FEED);
      feed && feed->IsShowing()) {
    return;
  }
  const int tableId = article->TableData().ArticleID;
  // Only Enable goes on to store; a full backpack opens the seat window and leaves the article
  // where it is.
  switch (server.petBackPackProxy->EnableToBackpack(tableId)) {
    case PetsBackpackEnable::NoGrid: UIManager::GetInstance().Open(UIDefine::UIPetsBackpackBuySeatsView); return;
    case PetsBackpackEnable::Unable: return;
    case PetsBackpackEnable::Enable: break;
  }
  server.petBackPackProxy->AddDataToBackPack(_spriteId);
  Notify(MSG_BACKPACK_CLICK_TO_ADD_SCENE_ITEM, _spriteId, tableId);
  // Set last, and only on the path that stored the article; the earlier returns leave the tree's
  // parameter alone.
  Tree().UpdateParameter(BTConstant::IsRegisterDead, true);
}

ResultType NAConditionFeedShowing::Condition() {
  const NormalArticle* article = OwnerAs<NormalArticle>();
  // An owner that is no article, or an article without the feed function, counts as not showing
  // and fails.
  const Ptr<NAFeedFunction> feed = article ? article->GetFunction<NAFeedFunction>(ARTICLE_FUNCTION_FEED) : nullptr;
  return feed && feed->IsShowing() ? ResultType::Success : ResultType::Fail;
}

void RegisterPetsLeaves(BehaviorConfigNode& registry) {
  registry.Config<NAActionPetsBackPackClick>("Merge/宠物/存入背包");
  registry.Config<NAConditionFeedShowing>("Merge/宠物/等待喂养");
}

void RegisterPetsAIFunctions(ConfigAIFunction& registry) {
  registry.Config<NAFeedFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_FEED);
}

}  // namespace fern
