/*
 * Links a tapped sprite's click slots to its behaviour tree. Init finds the sprite's roles and
 * makes the ClickDropLogic that the drop calls go through; while that is missing they answer
 * false. OnUpdate advances the logic and passes the clicks left and the dying flag to the tree,
 * and Drop does the same again right after a tap. The prepare message drops nothing itself: it
 * only sets a parameter for the tree to act on.
 */
#include "ai/drops/sprite_click_drop_function.h"

#include "ai/functions/ai_instance.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "hud/hud_manager.h"
#include "merge/articles/article_click_tips.h"
#include "merge/drops/messages.h"
#include "merge/drops/sources/click_drop_logic.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "specials/rain/adjust_data.h"

namespace fern {

using namespace GameConstants;

SpriteClickDropFunction::SpriteClickDropFunction() = default;
SpriteClickDropFunction::~SpriteClickDropFunction() = default;

void SpriteClickDropFunction::Init(ISprite& owner) {
  sprite = dynamic_cast<BaseSprite*>(&owner);
  instance = dynamic_cast<const IAIInstance*>(sprite);
  article = dynamic_cast<NormalArticle*>(sprite);
  iClickDrop = dynamic_cast<IClickDrop*>(&owner);
  // Without both roles clickDropLogic stays null, the tree is not told that taps are enabled, and
  // no message is subscribed to.
  if (!sprite || !iClickDrop) return;
  clickDropLogic = Make<ClickDropLogic>(sprite->SpriteID(), *iClickDrop);
  if (auto* catchUp = dynamic_cast<IAccelerateElapseTime*>(&owner)) catchUp->AddAccelerateItem(*clickDropLogic);
  if (BTConcrete* tree = Tree()) tree->UpdateParameter(BTConstant::EnableClickDrop, true);
  if (article) {
    article->articleClickTips = Make<ArticleClickTips>(*article);
    // A source waits for the player's taps, which a plot's sign over it would take: the signs stand beside it, as they
    // do beside a customer or a bubble.
    HUDManager::GetInstance().KeepSignsOff(*article);
  }
  subscriptions.Add(MSG_SPRITE_PREPARE_CLICK_DROP, {this, &SpriteClickDropFunction::PrepareClickDrop});
}

BTConcrete* SpriteClickDropFunction::Tree() const { return instance ? instance->GetBTBase() : nullptr; }

void SpriteClickDropFunction::OnUpdate(float dt) {
  if (!clickDropLogic) return;
  bool clickDropDie = false;
  const int clicks = clickDropLogic->OnFrame(dt, clickDropDie);
  BTConcrete* tree = Tree();
  // The parameters are written only when a value differs from what was last published. The tree is
  // part of the comparison, so that a sprite that gets another tree has them written there too,
  // even if the numbers are the same.
  if (tree && !published.Holds(*tree, clicks, clickDropDie)) {
    tree->UpdateParameter(BTConstant::ClickDropTimesValid, clicks);
    tree->UpdateParameter(BTConstant::ClickDropDie, clickDropDie);
    published.Wrote(*tree, clicks, clickDropDie);
  }
  if (article && article->articleClickTips) {
    article->articleClickTips->Update();
  }
}

bool SpriteClickDropFunction::Drop(const Action<int>& dropCallBack) {
  if (!clickDropLogic) return false;
  const bool dropped = clickDropLogic->Drop(dropCallBack);
  // An update of zero seconds passes no time but publishes the clicks that remain, so the tree
  // does not decide on the old count until the next frame.
  OnUpdate(0);
  return dropped;
}

bool SpriteClickDropFunction::TryDrop(const Action<int, int>& dropCallBack) {
  return clickDropLogic && clickDropLogic->TryDrop(dropCallBack);
}

bool SpriteClickDropFunction::ClickDeadDrop(const Action<int>& dropCallBack) {
  return clickDropLogic && clickDropLogic->ClickDeadDrop(dropCallBack);
}

bool SpriteClickDropFunction::EnableDrop() const { return clickDropLogic && clickDropLogic->EnableDrop(); }

std::optional<float> SpriteClickDropFunction::SecondsToRefill() const {
  return clickDropLogic ? clickDropLogic->SecondsToRefill() : std::nullopt;
}

// Only the first slot decides: use types 2 then 1 ask for a confirmation, 1 then 2 do not. A
// sprite that is not an article, or has no slots, never asks.
bool SpriteClickDropFunction::NeedPopUpConfirm() const {
  if (!sprite || !sprite->IsType(GAMEOBJECT_SPRITE_ARTICLE) || !iClickDrop) return false;
  const std::span<const ClickDrop> slots = iClickDrop->GetClickDropData();
  return !slots.empty() && slots[0].ClickDropUseType == static_cast<int>(ClickDropUseType::PopupConfirm);
}

void SpriteClickDropFunction::DropEffect() const {
  if (!sprite || !dynamic_cast<const NormalArticleData*>(sprite->Record().Get())) return;
  const std::string effect = TableRow("table_article", sprite->TableID()).Text("ClickTureEffect");
  if (effect.empty()) return;
  const std::string mount = TableRow("table_article", sprite->TableID()).Text("ClickTureEffectLocation");
  // The mount is an offset added to the sprite's place, and the effect is handed to the world, not
  // to the sprite.
  EffectManager::GetInstance().AddToWorld(effect, sprite->TransformPos() + sprite->GetSpriteMount(mount));
}

bool SpriteClickDropFunction::TryAdjustTime(const AdjustData& data) {
  if (!iClickDrop) {
    Logger::LogError("雨云加速时没有点击数据");
    return false;
  }
  StorageList<Ptr<ClickDropSerializeData>>& records = iClickDrop->GetClickDropSerializeData();
  // The index comes from outside and picks a saved record directly, so it has to be checked first:
  // with two records only 0 and 1 pass. A refusal changes nothing.
  if (data.index < 0 || data.index >= static_cast<int>(records.size())) {
    Logger::LogError("雨云加速时点击数据数量不对");
    return false;
  }
  ClickDropSerializeData& record = *records[data.index];
  record.NextCDTime = data.AdjustValue(record.NextCDTime);
  return true;
}

void SpriteClickDropFunction::PrepareClickDrop(int spriteId) {
  // The message carries a sprite id and is heard by each subscribed function, so the others have
  // to ignore it here.
  if (!sprite || spriteId != sprite->SpriteID()) return;
  if (BTConcrete* tree = Tree()) tree->UpdateParameter(BTConstant::ClickPrepareDrop, true);
}

}  // namespace fern
