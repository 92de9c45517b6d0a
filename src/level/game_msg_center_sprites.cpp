// What the relay itself does when a sprite is dug up, sold or killed on the open map, and while the shovel is held.

#include "ads_analytics/obtain_path.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "hud/messages.h"
#include "level/game_msg_center.h"
#include "merge/articles/article_style.h"
#include "merge/normal_article.h"
#include "merge/normal_article_table_data.h"
#include "persistence/player/coin_helper.h"
#include "sprites/animation/sprite_sequence_ani_data.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"

namespace fern {

namespace {

bool IsArticleRow(int tableId) {
  const int64_t type = TryParseLong(TableDatas::GetDataSprite(tableId, "Type").value_or("")).value_or(0);
  return (type & GameConstants::GAMEOBJECT_SPRITE_ARTICLE) != 0;
}

SpriteProxy* Sprites() { return GameServer::GetInstance().spriteProxy.Get(); }

}  // namespace

// The sprite shrinks away and its price is paid, in gold unless it names another currency.
void GameMsgCenter::OnSpriteSell(int spriteID, int sellPriceType, int sellPrice) {
  Logger::Log("出售精灵 spriteID[", spriteID, "]");
  const Ptr<BaseSprite> sprite = Sprites() ? Sprites()->GetSprite(spriteID) : nullptr;
  if (!sprite) return;
  const Ptr<SpriteSequenceAniData> dying = Make<SpriteSequenceAniData>();
  dying->Enqueue({.Type = SpriteSequenceAniItem::AniTypeEnum::Dying_ZoomOut});
  if (IsArticleRow(sprite->TableID())) {
    dying->Enqueue(
        {.Type = SpriteSequenceAniItem::AniTypeEnum::One_Shot_World_Effect,
         .PosParam1 = sprite->Position(),
         .StrParam1 = std::string(TableDatas::GetDataArticle(sprite->TableID(), "SellEffect").value_or(""))});
  }
  sprite->Dying(dying);
  const int64_t currency = sellPriceType == 0 ? ToNumber(CoinTypeEnum::Gold) : sellPriceType;
  CoinHelper::OperationNumber(currency, sellPrice, MonitorOperation::Plus, BI::ObtainPath::出售物品);
}

void GameMsgCenter::OnSpriteKilled(int spriteID) {
  if (const Ptr<NormalArticle> article = Sprites() ? Sprites()->GetSprite<NormalArticle>(spriteID) : nullptr) {
    const int row = article->TableData().ArticleID;
    const std::string mount(TableDatas::GetDataArticle(row, "DeadKillEffectLocation").value_or(""));
    EffectManager::GetInstance().AddToWorld(TableDatas::GetDataArticle(row, "DeadKillEffect"),
                                            article->TransformPos() + article->GetSpriteMount(mount));
  }
  Notify(MSG_TASK_NOTIFYTASK__KILLED, spriteID, false);
}

// A tap on an article points at it, unless it is felled, a plot, or a building still waiting for its inlay.
void GameMsgCenter::OnNormalArticleClick(int spriteID) {
  const Ptr<NormalArticle> article = Sprites() ? Sprites()->GetSprite<NormalArticle>(spriteID) : nullptr;
  if (!article || article->HasFunction(GameConstants::ARTICLE_FUNCTION_LOP) || article->TableData().TagType == 100) {
    return;
  }
  if (article->HasFunction(GameConstants::ARTICLE_FUNCTION_BUILD_NO_BIND) &&
      (article->ArticleFunction & GameConstants::ARTICLE_FUNCTION_INLAY) == 0) {
    return;
  }
  Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, spriteID, false, -1.0f, -1.0f, -1.0f, std::string());
}

// While the shovel is held, what it may dig up lights up and the rest looks spoilt.
void GameMsgCenter::OnBeginToDragSellTool() {
  if (!Sprites()) return;
  for (const Ptr<NormalArticle>& article : Sprites()->GetAllNormalArticle()) {
    if (article->CanDestroy()) {
      article->style->SetHighlight(true);
    } else {
      article->style->TempStyle(ArticleStyle::EStyle::Infected);
    }
  }
}

void GameMsgCenter::OnStopDraggingSellTool() {
  if (!Sprites()) return;
  for (const Ptr<NormalArticle>& article : Sprites()->GetAllNormalArticle()) {
    if (article->CanDestroy()) {
      article->style->SetHighlight(false);
    } else {
      article->style->ResetStyle();
    }
  }
}

// The shovel's yes: the sprite dies without a death clip, and an article leaves its dust behind.
void GameMsgCenter::OnSpriteDestroy(int spriteID) {
  Logger::Log("销毁精灵 spriteID[", spriteID, "]");
  const Ptr<BaseSprite> sprite = Sprites() ? Sprites()->GetSprite(spriteID) : nullptr;
  if (!sprite) return;
  sprite->Dying();
  if (IsArticleRow(sprite->TableID())) {
    EffectManager::GetInstance().AddToWorld(TableDatas::GetDataArticle(sprite->TableID(), "DestroyEffect"),
                                            sprite->Position());
  }
}

}  // namespace fern
