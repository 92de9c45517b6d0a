// What the relay itself does when a sprite is dug up, sold or killed on the open map, and while the shovel is held.

#include "ads_analytics/obtain_path.h"
#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/messages.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_datas.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "hud/messages.h"
#include "level/game_msg_center.h"
#include "level/messages.h"
#include "map/borders/messages.h"
#include "merge/articles/article_style.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "merge/normal_article_table_data.h"
#include "pass/warnet_passavant.h"
#include "persistence/player/coin_helper.h"
#include "platform/app/random.h"
#include "shop/messages.h"
#include "sprites/animation/sprite_sequence_ani_data.h"
#include "sprites/base_sprite.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/creatures/extra_sp_logic.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"
#include "sprites/sprite_statistics_proxy.h"
#include "tasks/messages.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"

namespace fern {

namespace {

// Decides from the sprite table row rather than the live object. A missing row or a type that does
// not parse counts as 0, which has no bits set, so the answer is then no.
bool IsArticleRow(int tableId) {
  const int64_t type = TryParseLong(TableDatas::GetDataSprite(tableId, "Type").value_or("")).value_or(0);
  return (type & GameConstants::GAMEOBJECT_SPRITE_ARTICLE) != 0;
}

SpriteProxy* Sprites() { return GameServer::GetInstance().spriteProxy.Get(); }

// The sprite on the open map, or none when it has gone or no map is open.
template <class T = BaseSprite>
Ptr<T> SpriteOf(int spriteId) {
  return Sprites() ? Sprites()->GetSprite<T>(spriteId) : nullptr;
}

// May be null, so each use below tests it first. Without it the state marks are skipped, while the
// notifications of the same handlers still go out.
HandleProxy* Handles() { return GameServer::GetInstance().handleProxy.Get(); }

using GameUtils::EqualState;

// The storage that a gold or ore factory adds to the home island, by its row; none for other articles.
void ChangeStorageCap(const NormalArticle& article, MonitorOperation operation, BI::ObtainPath path) {
  // Plus and Minus read the same limit from the row, so a factory's arrival and death cancel out:
  // with a GoldLimit of 500, GoldMax rises by 500 in OnSpriteAdded and falls by 500 in
  // OnSpriteEnterDyingState. Whether this is the home island is for the caller to check.
  const NormalArticleTableData& row = article.TableData();
  if (row.ArticleType == GameConstants::SPRITE_ARTICLE_GOLDFACTORY) {
    CoinHelper::OperationNumber(CoinTypeEnum::GoldMax, row.GoldLimit, operation, path);
  } else if (row.ArticleType == GameConstants::SPRITE_ARTICLE_MINERALFACTORY) {
    CoinHelper::OperationNumber(CoinTypeEnum::OreMax, row.OreUpperLimit, operation, path);
  }
}

}  // namespace

// Sets the birth mark that OnSpriteExitBorningState takes off again, so the two have to come in
// pairs. A foundation also draws the camera to itself as it appears.
void GameMsgCenter::OnSpirteEnterBorningState(int spriteID) {
  const Ptr<BaseSprite> sprite = SpriteOf(spriteID);
  if (!sprite) return;
  if (Handles()) Handles()->SpriteAddState(spriteID, GameConstants::ARTICLE_BIRTH);
  if (EqualState(sprite->SpriteType(), GameConstants::SPRITE_ARTICLE_FOUNDATION)) {
    Notify(MSG_CAMERA_FOCUS_SPRITE, spriteID, true, false);
  }
}

// An article that owes a drop for being born pays it once, when its birth is over.
void GameMsgCenter::OnSpriteExitBorningState(int spriteID) {
  const Ptr<BaseSprite> sprite = SpriteOf(spriteID);
  if (!sprite) return;
  if (Handles()) Handles()->SpriteRemoveState(spriteID, GameConstants::ARTICLE_BIRTH);
  if (sprite->Record()->HasBornDropDetection) {
    // Cleared before the article checks and before the drop is sent, so a second exit finds
    // nothing owed. The debt also lapses when there is nothing to pay: an article with BornDrop 0
    // loses the flag and drops nothing.
    sprite->Record()->HasBornDropDetection = false;
    const auto* article = dynamic_cast<const NormalArticle*>(sprite.Get());
    if (EqualState(sprite->SpriteType(), GameConstants::GAMEOBJECT_SPRITE_ARTICLE) && article &&
        article->TableData().BornDrop >= 1) {
      DropInputDropData drop(-1, GameConstants::SPRITE_SOURCE_BORN_DROP, sprite->Coordinate(), -1, -1,
                             article->TableData().BornDrop);
      Notify(MSG_DROP, drop);
    }
  }
  // Goes out for every sprite found, whether or not a drop was owed.
  Notify(MSG_RESCUE_SPRITE_LIVING, spriteID, sprite->TableID());
}

// Brings a sprite into play: the state mark is set first, even for an id the registry does not
// find, and the rest needs the live sprite. Articles and creatures then take separate paths to the
// tutorial, and the population display and shop are told after that.
void GameMsgCenter::OnSpriteEnterLivingState(int spriteID) {
  if (Handles()) Handles()->SpriteAddState(spriteID, GameConstants::ARTICLE_NORMAL);
  const Ptr<BaseSprite> sprite = SpriteOf(spriteID);
  if (!sprite) return;
  const int64_t type = sprite->SpriteType();
  const int tableId = sprite->TableID();
  if (const Ptr<NormalArticle> article = sprite.As<NormalArticle>();
      article && EqualState(type, GameConstants::GAMEOBJECT_SPRITE_ARTICLE)) {
    article->OnCellStateInit();
    // The tutorial counts an article as gained only when it stands on normal cells and is not
    // inside a big bubble. It is reported by its ArticleID, whereas creatures and the guided cloud
    // further down are reported by their table id.
    if (article->IsOnNormalCells() &&
        article->ArticleData().articleStateType != GameConstants::ARTICLE_STATE_BUBBLE_BIG) {
      Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::GET_ITEM, article->TableData().ArticleID, spriteID);
    }
  }
  if (const Ptr<CharacterSprite> creature = sprite.As<CharacterSprite>();
      creature && creature->TableData && EqualState(type, GameConstants::GAMEOBJECT_SPRITE_BIOLOGY)) {
    // A creature says one of its birth lines now and then; one that stays silent this time is done here.
    if (platform::Random::Value() > creature->TableData->bornTextOdds) return;
    // Blank entries are dropped before the draw, so the odds are shared among lines that can be
    // spoken. From "a", "" and "b" two lines remain, and each draw lands on one of those.
    std::vector<std::string> lines;
    for (const std::string& line : creature->TableData->bornTextArr) {
      if (!line.empty()) lines.push_back(line);
    }
    // An empty list must not reach the draw, since there would be no element to index. The upper
    // bound is the size itself, so the draw relies on Range leaving it out: two lines give index 0
    // or 1.
    if (!lines.empty()) {
      const int index = platform::Random::Range(0, static_cast<int>(lines.size()));
      Notify(MSG_SPRITE_SPEAK, spriteID, 1, lines[index]);
    }
  }
  if (EqualState(type, GameConstants::GAMEOBJECT_SPRITE_BIOLOGY)) {
    Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::GET_ITEM, tableId, spriteID);
  }
  // Only persons and articles refresh the population display; other creatures and clouds do not.
  if (EqualState(type, GameConstants::SPRITE_CHARACTER_PERSON) ||
      EqualState(type, GameConstants::GAMEOBJECT_SPRITE_ARTICLE)) {
    Notify(MSG_UI_POPULATION_CHANGED, tableId);
  }
  Notify(MSG_UI_SHOP_BUYGOODS_DROP_DONE, spriteID);
  const int guidedCloud = BaseSetting(514, -1);  // -1: no cloud starts a tutorial
  // Of all clouds, only the one whose table id is given in setting 514 reaches the tutorial.
  if (EqualState(type, GameConstants::GAMEOBJECT_CLOUD) && tableId == guidedCloud) {
    Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::GET_ITEM, tableId, spriteID);
  }
}

void GameMsgCenter::OnSpriteExitLivingState(int spriteID) {
  if (Handles()) Handles()->SpriteRemoveState(spriteID, GameConstants::ARTICLE_NORMAL);
}

// The widgets are told of the death before the sprite is looked up, so they hear of it even when
// the registry no longer has it. Everything after the null check needs the live sprite.
void GameMsgCenter::OnSpriteEnterDyingState(int spriteID) {
  Notify(MSG_HUD_NOTIFYHUD_SPRITE_DEAD, spriteID);
  const Ptr<BaseSprite> sprite = SpriteOf(spriteID);
  // Takes back the storage granted in OnSpriteAdded as soon as dying begins. The population of a
  // home character is taken back elsewhere, in OnRemoveSprite.
  if (const Ptr<NormalArticle> article = sprite.As<NormalArticle>(); article && IsHomeland()) {
    ChangeStorageCap(*article, MonitorOperation::Minus, BI::ObtainPath::精灵死亡);
  }
  if (!sprite) return;
  _onSpriteDying(spriteID);
  const int64_t type = sprite->SpriteType();
  if (EqualState(type, GameConstants::SPRITE_CHARACTER_PERSON) ||
      EqualState(type, GameConstants::GAMEOBJECT_SPRITE_ARTICLE)) {
    Notify(MSG_UI_POPULATION_CHANGED, sprite->TableID());
  }
  Notify(MSG_UI_SHOP_BUYGOODS_DROP_DONE, sprite->TableID());
}

// A new sprite of the running map: creatures get their first stamina and show the population they bring; on the home
// island, factories add storage and home characters population.
void GameMsgCenter::OnSpriteAdded(int spriteID, int) {
  const Ptr<BaseSprite> sprite = SpriteOf(spriteID);
  const Ptr<CharacterSprite> creature = sprite.As<CharacterSprite>();
  if (creature) {
    ExtraSpLogic::OnAddCharacter(*creature);
    // A creature without table data is still announced, with a population of 0.
    Notify(MSG_HUD_NOTIFYHUD_SPRITE_ADD, creature->TableData ? creature->TableData->Population : 0,
           creature->TransformPos());
  }
  // Something in a big bubble does not yet count as added for tasks. When there is no handle proxy
  // to ask, it is treated as not bubbled and the tasks are told. The level-complete message below
  // goes out in either case.
  if (!Handles() || !Handles()->IsSpriteInState(spriteID, GameConstants::ARTICLE_BUBBLE_BIG)) {
    Notify(MSG_TASK_NOTIFYTASK_ADDED, spriteID);
  }
  Notify(MSG_TASK_NOTIFYLEVEL_LEVELCOMPLETEADDED, spriteID);
  // Storage and population belong to the home island alone, so on other maps the work ends here.
  if (!IsHomeland()) return;
  if (const Ptr<NormalArticle> article = sprite.As<NormalArticle>()) {
    ChangeStorageCap(*article, MonitorOperation::Plus, BI::ObtainPath::添加精灵);
  }
  // The same Population is subtracted in OnRemoveSprite: a character worth 3 adds 3 here and takes
  // 3 away when removed. Change the condition in both places or the total drifts.
  if (creature && creature->TableData && EqualState(creature->SpriteType(), GameConstants::SPRITE_CHARACTER_PERSON)) {
    CoinHelper::OperationNumber(CoinTypeEnum::DragonPower, creature->TableData->Population, MonitorOperation::Plus,
                                BI::ObtainPath::添加精灵);
  }
}

// Has to run while the registry still finds the sprite, because the population to subtract and the
// article's row are read from it. If the lookup fails, both steps are skipped and only
// _onSpriteRemove still runs.
void GameMsgCenter::OnRemoveSprite(int spriteID) {
  const Ptr<BaseSprite> sprite = SpriteOf(spriteID);
  const Ptr<CharacterSprite> creature = sprite.As<CharacterSprite>();
  if (IsHomeland() && creature && creature->TableData &&
      EqualState(creature->SpriteType(), GameConstants::SPRITE_CHARACTER_PERSON)) {
    CoinHelper::OperationNumber(CoinTypeEnum::DragonPower, creature->TableData->Population, MonitorOperation::Minus,
                                BI::ObtainPath::删除工人);
  }
  if (const Ptr<NormalArticle> article = sprite.As<NormalArticle>()) {
    const Ptr<SpriteStatisticsProxy>& statistics = GameServer::GetInstance().spriteStatisticsProxy;
    // The tasks receive the count for the article's whole table row, not for this one sprite;
    // without the statistics proxy they receive 0.
    Notify(MSG_TASK_NOTIFYTASK_ARTICLE_COUNT_CHANGED, spriteID,
           statistics ? statistics->GetValidCount(article->TableID(), false) : 0);
  }
  _onSpriteRemove(spriteID);
}

// Nobody is free to build: the camera goes to the first article that keeps a worker busy.
void GameMsgCenter::OnHasNoWorker() {
  if (!Sprites()) return;
  for (const Ptr<NormalArticle>& article : Sprites()->GetAllNormalArticle()) {
    // A use count of 0 means nobody is working here. The first busy article in the registry's
    // order wins, not the nearest one, and if none is busy the camera stays where it is.
    if (article->UseCount() < 1) continue;
    _onNeedFocusSprite(article->SpriteID(), true, false);
    return;
  }
}

// With the pass's better track, like sprites that could be merged with the held one show a frame under them.
void GameMsgCenter::OnAddSameBottomBorder(int id, BorderFunctionEnum function, bool showAtLogicPos, bool autoUpdate,
                                          bool playAnimation, bool hasAddition) {
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  if (!pass || !pass->BottomFrameBuff()) return;
  const Ptr<BaseSprite> sprite = SpriteOf(id);
  if (!sprite) return Logger::LogError(Format("OnAddSameBottomBorder，精灵不存在！ id = {0}", id));
  // Mergeability is asked once, of the held sprite, since the others are fetched by the same table
  // id.
  if (!sprite->CanMergeInConfig()) return;
  // No null test is needed on the registry here: SpriteOf could not have found the held sprite
  // without it.
  for (const Ptr<BaseSprite>& other : Sprites()->GetSprites(sprite->TableID())) {
    if (other->SpriteID() == id) continue;
    // Sprites whose present state does not allow a border are passed over. Without a handle proxy
    // no such filter applies, and every other sprite of the row gets its frame.
    if (Handles() &&
        !Handles()->IsSpriteValidHandle(other->SpriteID(), other->SpriteType(), GameConstants::ARTICLE_BORDER)) {
      continue;
    }
    Notify(MSG_BOTTOM_ADD_BASE_BORDER, other->SpriteID(), function, showAtLogicPos, autoUpdate, playAnimation,
           hasAddition);
  }
}

// Does not ask for the pass or for the handle state, unlike the adding side. Frames therefore come
// off even if the pass's buff has ended or a sprite's state has changed since they were shown.
void GameMsgCenter::OnRemoveSameBottomBorder(int id) {
  const Ptr<BaseSprite> sprite = SpriteOf(id);
  if (!sprite) return Logger::LogError(Format("OnRemoveSameBottomBorder，精灵不存在！ id = {0}", id));
  for (const Ptr<BaseSprite>& other : Sprites()->GetSprites(sprite->TableID())) {
    if (other->SpriteID() != id && other->CanMergeInConfig()) Notify(MSG_BOTTOM_REMOVE_BASE_BORDER, other->SpriteID());
  }
}

void GameMsgCenter::OnMonsterStealArticle(int monsterID, int normalArticleID) {
  const Ptr<CharacterSprite> monster = SpriteOf<CharacterSprite>(monsterID);
  const Ptr<NormalArticle> article = SpriteOf<NormalArticle>(normalArticleID);
  if (!monster || !article) return Logger::LogError("怪物偷盗成功，找不到怪物或者道具");
  // The monster keeps the table id of its loot, not the sprite id, so what it stole stays known
  // after the article itself has left the map. Both sprites must still be found at this moment.
  monster->SetStealData(article->TableID());
}

// The altar whose hero is to be raised by an advert tells its tree so.
void GameMsgCenter::HeroPlayUpgradeAds(int altarId, int adId) {
  if (!Sprites()) return;
  for (const Ptr<NormalArticle>& article : Sprites()->GetAllNormalArticle()) {
    // Stops at the first article with this altar id, even if it has no behaviour tree. The tree
    // gets the flag and the advert id together in one call.
    if (article->ArticleData().altarID != altarId) continue;
    if (BTConcrete* tree = article->GetBTBase()) {
      tree->UpdateParameter(BTConstant::AltarPlayAds, true);
      tree->UpdateParameter(BTConstant::AltarAdsId, adId);
    }
    return;
  }
}

// The sprite shrinks away and its price is paid, in gold unless it names another currency.
void GameMsgCenter::OnSpriteSell(int spriteID, int sellPriceType, int sellPrice) {
  Logger::Log("出售精灵 spriteID[", spriteID, "]");
  const Ptr<BaseSprite> sprite = SpriteOf(spriteID);
  if (!sprite) return;
  // The death sequence is a queue, so the shrinking is entered ahead of the sale effect. Only
  // articles add that effect, at the position the sprite holds now.
  const Ptr<SpriteSequenceAniData> dying = Make<SpriteSequenceAniData>();
  dying->Enqueue({.Type = SpriteSequenceAniItem::AniTypeEnum::Dying_ZoomOut});
  if (IsArticleRow(sprite->TableID())) {
    dying->Enqueue(
        {.Type = SpriteSequenceAniItem::AniTypeEnum::One_Shot_World_Effect,
         .PosParam1 = sprite->Position(),
         .StrParam1 = std::string(TableDatas::GetDataArticle(sprite->TableID(), "SellEffect").value_or(""))});
  }
  sprite->Dying(dying);
  // Type 0 stands for gold and any other value is used as the currency itself: type 0 with price
  // 50 pays 50 gold, type 3 pays 50 of currency 3. The payment follows the call to Dying without
  // waiting for the animation, and a sprite that was not found has already returned unpaid.
  const int64_t currency = sellPriceType == 0 ? ToNumber(CoinTypeEnum::Gold) : sellPriceType;
  CoinHelper::OperationNumber(currency, sellPrice, MonitorOperation::Plus, BI::ObtainPath::出售物品);
}

void GameMsgCenter::OnSpriteKilled(int spriteID) {
  // Only articles have a kill effect; it is placed at the article's position plus the offset of
  // the mount named in its row. The task message below is sent for whatever was killed, found or
  // not.
  if (const Ptr<NormalArticle> article = SpriteOf<NormalArticle>(spriteID)) {
    const int row = article->TableData().ArticleID;
    const std::string mount(TableDatas::GetDataArticle(row, "DeadKillEffectLocation").value_or(""));
    EffectManager::GetInstance().AddToWorld(TableDatas::GetDataArticle(row, "DeadKillEffect"),
                                            article->TransformPos() + article->GetSpriteMount(mount));
  }
  Notify(MSG_TASK_NOTIFYTASK__KILLED, spriteID, false);
}

// A tap on an article points at it, unless it is felled, a plot, or a building still waiting for its inlay.
void GameMsgCenter::OnNormalArticleClick(int spriteID) {
  const Ptr<NormalArticle> article = SpriteOf<NormalArticle>(spriteID);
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
void GameMsgCenter::OnBeginToDragSellTool() { MarkWhatTheShovelDigs(true); }

void GameMsgCenter::OnStopDraggingSellTool() { MarkWhatTheShovelDigs(false); }

// Serves both ends of the drag: true marks every article, false undoes the marks. CanDestroy is
// asked anew each time, so the undoing matches the marking as long as an article's answer holds in
// between.
void GameMsgCenter::MarkWhatTheShovelDigs(bool held) {
  if (!Sprites()) return;
  for (const Ptr<NormalArticle>& article : Sprites()->GetAllNormalArticle()) {
    if (article->CanDestroy()) {
      article->style->SetHighlight(held);
    } else if (held) {
      article->style->TempStyle(ArticleStyle::EStyle::Infected);
    } else {
      article->style->ResetStyle();
    }
  }
}

// The shovel's yes: the sprite dies without a death clip, and an article leaves its dust behind.
void GameMsgCenter::OnSpriteDestroy(int spriteID) {
  Logger::Log("销毁精灵 spriteID[", spriteID, "]");
  const Ptr<BaseSprite> sprite = SpriteOf(spriteID);
  if (!sprite) return;
  // Called without a sequence, unlike OnSpriteSell, and no coins are paid. The local handle is
  // still used afterwards for the row and the position of the dust.
  sprite->Dying();
  if (IsArticleRow(sprite->TableID())) {
    EffectManager::GetInstance().AddToWorld(TableDatas::GetDataArticle(sprite->TableID(), "DestroyEffect"),
                                            sprite->Position());
  }
}

}  // namespace fern
