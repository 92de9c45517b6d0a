// The open map's side of heroes and their altars, of guides that wait for its events, and of the screens that others
// ask it to open.

#include "activitylevel/activity_order_conversion_data.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/views/ui_new_treasure_pop_up_model.h"
#include "base/parse.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/hero_config.h"
#include "heroes/hero_info_data.h"
#include "heroes/messages.h"
#include "heroes/summon/summon_proxy.h"
#include "level/game_level_event.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "level/level_system.h"
#include "map/camera/camera_controller.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "newhome/orders/spine_order_data.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "newhome/views/ui_new_home_complete_task_model.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "progression/views/ui_level_complete_model.h"
#include "progression/views/ui_reward_view_model.h"
#include "shop/shop_in_bubble_data.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_fly_item_model.h"
#include "ui/popups/ui_common_show_msg_tips_model.h"

namespace fern {

using namespace GameConstants;

// The altar raises its hero: it remembers what it becomes and starts its upgrade time; its hero learns what it will be.
void GameLevelEvent::OnAltarUpgrade(int altarID, std::string altarTableId) {
  // altarID is the number kept in the article's record, not its sprite ID or table ID, so the
  // altar has to be found by walking the articles.
  Ptr<NormalArticle> altar;
  for (const Ptr<NormalArticle>& article : spriteMgr->GetAllNormalArticle()) {
    if (article->ArticleData().altarID == altarID) {
      altar = article;
      break;
    }
  }
  // The walk stops at the first article with that number. If its sprite type lacks the altar flag,
  // nothing is changed and no other article is tried.
  if (!altar || (altar->SpriteType() & SPRITE_ARTICLE_ALTAR) == 0) return;
  // Text that does not parse is stored as 0, and the hero's next ID below is then looked up under
  // article 0.
  altar->ArticleData().upgradeAltarId = TryParseInt(altarTableId).value_or(0);
  altar->ArticleData().altarUpgradeTime = static_cast<float>(altar->TableData().UpResetTime);
  for (const Ptr<CharacterSprite>& hero : spriteMgr->GetAllCharacter()) {
    // The hero is matched by the row the altar has now, but is told the creature of the row the
    // altar will become. If the present row names creature 10 and the next names 11, the sprite
    // with table ID 10 is given 11.
    if (!hero->TableData || hero->TableData->ID != altar->TableData().CreatureID) continue;
    hero->SetUpgradeHeroId(
        TryParseInt(TableDatas::GetDataArticle(altar->ArticleData().upgradeAltarId, "CreatureID").value_or(""))
            .value_or(0));
    break;
  }
}

// A hero that has run out of stamina or health starts its altar's reset time.
void GameLevelEvent::CharacterSPHPChange(int spriteId, int value) {
  // Only zero or less goes on; a value of 1 leaves the altar as it is.
  if (value > 0) return;
  const Ptr<CharacterSprite> hero = spriteMgr->GetSprite<CharacterSprite>(spriteId);
  if (!hero || !hero->TableData || (hero->SpriteType() & SPRITE_CHARACTER_HERO) == 0) return;
  const Ptr<HeroInfoData> heroes = GetHeroInfoData();
  // The record is kept by hero type, and it is the record that names the altar's article ID, so a
  // hero without one starts no reset.
  const Ptr<HeroItemData> record = heroes ? heroes->GetItemData(hero->TableData->HeroType) : nullptr;
  if (!record) return;
  Ptr<NormalArticle> altar;
  for (const Ptr<NormalArticle>& article : spriteMgr->GetAllNormalArticle()) {
    // The walk does not stop at a match: if several articles share the ID, the last in the list is
    // the one that gets the time.
    if (article->TableData().ArticleID == record->altarTableId) altar = article;
  }
  // The full time is written on each call that gets this far, so a further report of zero starts
  // the wait over.
  if (altar) altar->ArticleData().altarResidueResetTime = static_cast<float>(altar->TableData().HeroResetTime);
}

void GameLevelEvent::OnHeroUseBuff(int heroType) {
  const Ptr<HeroInfoData> heroes = GetHeroInfoData();
  const Ptr<HeroItemData> record = heroes ? heroes->GetItemData(heroType) : nullptr;
  // With no uses left nothing changes and no message goes out, so the count does not fall below
  // zero here.
  if (!record || record->buffTimes <= 0) return;
  --record->buffTimes;
  // Sent after the count is lowered, so a listener that reads the record sees the new number: from
  // 2 uses it finds 1.
  Notify(MSG_CHARACTER_HERO_BUFF_TIMES_CHANGED, heroType);
}

// Answers through cb before returning, in the order recovery time left, full cooldown, uses left,
// full uses. The first and third come from the player's record, the others from the hero's
// configuration.
void GameLevelEvent::HeroBuffState(int heroType, const Action<float, float, int, int>& cb) {
  const Ptr<HeroInfoData> heroes = GetHeroInfoData();
  const Ptr<HeroItemData> record = heroes ? heroes->GetItemData(heroType) : nullptr;
  const HeroConfig* config = HeroConfig::Configs(heroType);
  if (!cb) return;
  // Four times -1 means that the player has no record of this hero. A missing configuration is
  // told apart from that: it gives 0 for its own two values only.
  if (!record) return cb(-1, -1, -1, -1);
  cb(record->buffRecoverTime, config ? config->SkillCD : 0, record->buffTimes, config ? config->SkillCount : 0);
}

void GameLevelEvent::HeroChangeSkin(int heroType) {
  const Ptr<HeroInfoData> heroes = GetHeroInfoData();
  const Ptr<HeroItemData> record = heroes ? heroes->GetItemData(heroType) : nullptr;
  // The sprite lookup goes through heroes, which a found record proves to be set.
  const Ptr<CharacterSprite> hero = record ? heroes->GetSprite(record->creatureTableId).As<CharacterSprite>() : nullptr;
  if (!hero) return;
  // No skin is passed in: the graphic is changed by the table ID and resource name that the hero
  // reports at this moment.
  hero->ChangeSpriteGraphic(hero->TableID(), hero->ResName());
  // The direction is set to the value it already has, so that it is applied again with the changed
  // graphic in place.
  hero->SetDirection(hero->Direction());
  const BTConcrete* tree = hero->GetBTBase();
  // The collider follows the behaviour tree's on-altar parameter, so a hero on its altar stays
  // without one after the change. A hero with no tree counts as not on an altar.
  if (hero->Graphic()) hero->Graphic()->DisabledCollider(tree && tree->Parameter(BTConstant::HeroOnAltar));
}

// A customer's new look: one that the player does not own falls back to the first.
void GameLevelEvent::SpineOrderChangeSkin(int tableId, int skin) {
  SpineOrderData* skins = PlayerSpineOrders();
  if (const Ptr<SpineOrderEntityData> order = skins ? skins->GetData(tableId, true) : nullptr) {
    // The fallback is made before the skin is stored, so the order never keeps one that the player
    // does not own.
    if (!order->Owns(skin)) skin = 0;
    order->_skin = skin;
  }
  // Every article of this customer's table ID is redrawn, even when there was no order to store
  // the skin in.
  for (const Ptr<NormalArticle>& article : spriteMgr->GetSprites<NormalArticle>(tableId)) {
    article->ChangeSpriteGraphic(article->TableID(), article->ResName());
    article->AddEffect("ef_costumeplay_01", "low");
    // Passed as not part of a tutorial: while one runs, the look and the effect still change but
    // the camera stays.
    OnNeedFocusSprite(article->SpriteID(), true, false);
  }
}

void GameLevelEvent::OnSummonerRelease() {
  const GameServer& server = GameServer::GetInstance();
  const Ptr<Player>& player = server.player;
  // The summon data is released only once the homeland is loaded; before that the call does
  // nothing.
  if (server.levelPersist && server.levelPersist->homelandLoaded() && player && player->summonProxy) {
    player->summonProxy->ReleaseLevel(levelId);
  }
}

void GameLevelEvent::OnTurretAttact(int spriteId) {
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::TURRET_FIRE, spriteId, 0);
}

// The cell is not passed on: the tutorial learns only that a drop found no room.
void GameLevelEvent::OnDropArticleNoCell(Cell) { Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::NOMORE_CELL, 0, 0); }

void GameLevelEvent::OnShakeCamera(float duration, float strength) {
  // Without a camera the shake is dropped, not kept for later.
  if (cameraController) cameraController->Shake(duration, strength);
}

// A chest taken from the slot bar lands on the home island: at once there, by the mailbox from anywhere else.
void GameLevelEvent::OnEpitaphReceive(int boxId) {
  if (levelId != GameConstants::HomeLandLevelID) {
    if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost) {
      mail->SendMailByArticle(GameConstants::HomeLandLevelID, boxId, "Default", 3);
    }
    // This return stands outside the mail check, so away from the home island a chest is never
    // dropped on the open map.
    return;
  }
  const int64_t type = TryParseLong(TableDatas::GetDataSprite(boxId, "Type").value_or("")).value_or(0);
  DropEntityData drop(-1, SPRITE_SOURCE_BUY_TASK_RECEIVE, Cell(0), -1, -1);
  drop.DropItem(type, boxId, 1);
  // The drop is filled before it is announced, because the message carries it to its listeners.
  Notify(MSG_DROP_ITEM_EVENT, drop);
}

// An article that has lost its place goes into a bubble where it stood, its record and all.
void GameLevelEvent::NormalArticleToBubble(Ptr<BaseSpriteData> data, Vec3 position) {
  const Ptr<NormalArticleData> record = data.As<NormalArticleData>();
  if (!record) return;
  // A chest's price goes before a coin value, and -1 stands for neither: price 30 with coin 5
  // gives 30, price 0 with coin 5 gives 5, and 0 with 0 gives -1.
  const int variable = record->treasureCost >= 1 ? record->treasureCost : record->coin >= 1 ? record->coin : -1;
  DropEntityData drop(-1, SPRITE_SOURCE_REPLACE, MapTransfer::ConvertWorldToCell(position), variable, -1);
  drop.DropItem(GAMEOBJECT_SPRITE_ARTICLE, record->ID, 1);
  drop.DropState(DropPlaceType::STANDARD, record->articleStateType);
  // The drop already has the cell, but a cell does not tell where within it the article stood, so
  // the exact position goes along.
  drop.createPosition = position;
  drop.normalArticleData = record;
  drop.bubbleId = 1;
  OnDropBubbleEvent(drop);
}

void GameLevelEvent::OnUIFlyItem(int tableId, int64_t itemType, int count, const Action<UIAnimationOutput>& cb,
                                 Cell sourcePos, std::string uiName, float scale) {
  UIManager& ui = UIManager::GetInstance();
  // One flight at a time: a request made while the view is open is dropped, not queued, and its cb
  // is not called from here.
  if (ui.PanelIsOpen(UIDefine::UIFlyItemView)) return;
  ui.Open(UIDefine::UIFlyItemView, Make<UIFlyItemModel>(tableId, itemType, count, cb, sourcePos, uiName, scale));
}

void GameLevelEvent::OnUIFlyItemToWorld(int tableId, int64_t itemType, int count, const Action<UIAnimationOutput>& cb,
                                        Cell sourcePos, Vec3 destWorldPos, float scale) {
  UIManager& ui = UIManager::GetInstance();
  // This shares its view with OnUIFlyItem, so either kind of flight holds off the other.
  if (ui.PanelIsOpen(UIDefine::UIFlyItemView)) return;
  ui.Open(UIDefine::UIFlyItemView, Make<UIFlyItemModel>(tableId, itemType, count, cb, sourcePos, destWorldPos, scale));
}

void GameLevelEvent::OnNewHomeTaskComplete(int levelID, int taskId) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  NewHomelandTaskControl* tasks = player ? player->newHomeTaskControl.Get() : nullptr;
  // Without a task control no task counts as special, so the ordinary window opens.
  if (tasks && tasks->IsSpecialTask(taskId)) {
    auto model = Make<UILevelModel>(taskId);
    model->toCache = true;
    UIManager::GetInstance().Open(UIDefine::UINewHomeSpecialTaskCompleteView, model);
  } else {
    auto model = Make<UINewHomeCompleteTaskModel>();
    model->taskId = taskId;
    model->toCache = true;
    model->tableName = "table_task_newhome";
    UIManager::GetInstance().Open(UIDefine::UINewHomeCompleteTaskView, model);
  }
  // The control hears of the task after either window has been asked to open.
  if (tasks) tasks->OnNewHomeTaskComplete(levelID, taskId);
}

// A chest's tip shows what may be in it; anything else shows where it is found.
void GameLevelEvent::OnUiCommonTipsOpen(int64_t type, int id, int tolevelId, std::string toSendMsg) {
  const int articleType = TryParseInt(TableDatas::GetDataArticle(id, "ArticleType").value_or("")).value_or(0);
  // Both tests are needed: the ID is looked up among articles whatever the type, so something of
  // another kind could share a number with an article.
  if (type == GAMEOBJECT_SPRITE_ARTICLE && articleType == 256) {
    auto preview = Make<UITreasureBoxPreviewPopUpModel>();
    preview->articleId = id;
    // A chest without a readable drop ID passes -1 to the preview.
    preview->dropId = TryParseInt(TableDatas::GetDataArticle(id, "TreasureDropId1").value_or("")).value_or(-1);
    Notify(MSG_UI_OPEN_POPUPPANEL, preview);
    return;
  }
  auto tips = Make<UICommonShowMsgTipsModel>();
  tips->type = type;
  tips->id = id;
  tips->toLevelId = tolevelId;
  tips->toSendMsg = toSendMsg;
  UIManager::GetInstance().Open(UIDefine::UICommonShowMsgTipsView, tips);
}

void GameLevelEvent::OnStoryCreateNewRenovationTask(int taskId) {
  UIManager::GetInstance().Open(UIDefine::UIRenovationNewTaskView, Make<UILevelModel>(taskId));
}

void GameLevelEvent::OnUiRewardViewShowReward(Ptr<UIRewardViewModel> model) {
  // The caller fills the model; it goes to the view unchanged.
  UIManager::GetInstance().Open(UIDefine::UIRenovationTaskRewardView, model);
}

}  // namespace fern
