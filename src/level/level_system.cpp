/*
 * Builds a map from its loaded level record and save, then connects it with the mail. The
 * constructor adds the mail listeners, LoadLevelMap sets up the ground and DataController, and
 * LoadLevelSprite uses that controller to restore sprites, apply the time away and pop waiting
 * mail. While the map is open, OnCellUnlock creates authored sprites and the mail handlers turn
 * deliveries into bubble messages. Release takes the listeners out and removes the level from the
 * cache.
 */
#include "level/level_system.h"

#include "ads_analytics/crashlytics_init.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/levels/level_config.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "heroes/summon/summon_proxy.h"
#include "level/bubble_item.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "level/listener_wiring.h"
#include "level/messages.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/scene_manager.h"
#include "merge/drops/messages.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "specials/bubbles/bubble_landing.h"
#include "sprites/data/parcel_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "sprites/life/sprite_accelerate_elapse_time.h"
#include "sprites/sprite_proxy.h"

namespace fern {

LevelSystem::LevelSystem(int levelId, const Ptr<SpriteProxy>& sprites, const Ptr<SceneManager>& scene)
    : levelId(levelId), spriteMgr(sprites), sceneMgr(scene) {
  // The listeners are in place from construction on, so they are already there when
  // LoadLevelSprite pops the mail.
  WireMail(ListenerWiring(true));
}

// Construction and Release both go through this list, so a listener added here is also removed on
// exit; one added elsewhere would stay registered after the map closes.
void LevelSystem::WireMail(const ListenerWiring& wire) {
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  if (!mail) return;
  wire(mail->_onMailArticle, {this, &LevelSystem::OnGetArticleMailContent});
  wire(mail->_onMailArticles, {this, &LevelSystem::OnGetArticleMailContents});
  wire(mail->_onMailDrop, {this, &LevelSystem::OnGetDropMailContent});
  wire(mail->_onMailSprite, {this, &LevelSystem::OnHasReceivedSpriteMailContent});
  wire(mail->_onMailSpriteDatas, {this, &LevelSystem::OnHasReceivedSpriteDatasMailContent});
}

void LevelSystem::LoadLevelMap() {
  const Ptr<Persistence::Level> record = GameServer::GetInstance().levelPersist->GetLevel(levelId);
  // Thrown before anything is changed, so DataController stays empty, a case that Release allows
  // for.
  if (!record) throw KeyError(Format("level {0} is not loaded", levelId));
  // The scene comes first because the map's logic is reached through it; the logic then gets its
  // controller before its groups are updated and the level is announced as loaded.
  sceneMgr->LoadFromLevelConfig(record->config);
  DataController = record->dataController;
  MapLogic& logic = *sceneMgr->map->logic;
  logic.SetController(DataController);
  logic.UpdateGroup();
  logic.OnLoadLevel();
}

void LevelSystem::LoadLevelSprite() {
  const int levelType = ParseInt(TableDatas::GetDataLevel(levelId, "Type").value_or(""));
  LevelPersistentData& save = *DataController->data;
  const Ptr<Player>& player = GameServer::GetInstance().player;

  std::vector<Ptr<BaseSpriteData>> invalid;
  // The records as the save holds them before any sprite is made: a sprite may add records of its own as it starts
  // (an altar drops its hero, which is made and recorded at once), and those must not be made a second time.
  std::vector<Ptr<BaseSpriteData>> records;
  for (const Ptr<BaseSpriteData>& record : save.spriteArchiveData->SpriteDataList()) records.push_back(record);
  for (const Ptr<BaseSpriteData>& record : records) {
    // Records skipped in this loop, here for an id that the sprite table does not know, get no
    // sprite but stay in the save.
    if (!TableDatas::HasId("table_sprite", record->ID)) continue;
    if (record.As<ParcelSpriteData>()) continue;
    const std::optional<int> spriteType = TryParseInt(TableDatas::GetDataSprite(record->ID, "Type").value_or(""));
    if (!spriteType) {
      CrashlyticsInit::Log(Format("Sprite TableId not found:{0}", record->ID));
      continue;
    }
    // On the homeland, a creature with a storage id that the summon proxy recognises as a summoner
    // is not placed from the archive. A storage id of -1 means that this check does not apply.
    if (levelType == GameConstants::GAME_LEVEL_TYPE_HOMELAND &&
        *spriteType == GameConstants::GAMEOBJECT_SPRITE_BIOLOGY && record->StorageSpriteID != -1 && player &&
        player->summonProxy && player->summonProxy->IsSummonerByStorage(record->StorageSpriteID)) {
      continue;
    }
    const SpriteProxy::Added added = spriteMgr->AddFromeArchive(record, true);
    // Only a refusal for an invalid coordinate marks a record for removal; one refused for another
    // reason is kept.
    if (!added.sprite && added.enableCreate == EnableCreateEnum::ARTICLE_COORDINATE_INVALID) invalid.push_back(record);
  }
  for (auto marked = invalid.rbegin(); marked != invalid.rend(); ++marked) save.spriteArchiveData->RemoveData(*marked);

  // A timestamp of 0 means that the map was never synced, and counting from it would give the
  // whole time since 1970. Otherwise the difference is the seconds away: an exit at 1000 and a
  // load at 4600 give 3600. This follows the loop so that the restored sprites exist when time is
  // applied.
  if (save.lastExitTimestamp > 0) {
    SpriteAccelerateElapseTime::Accelerate(
        static_cast<int32_t>(TimeHelper::GetTimeStamp(false) - save.lastExitTimestamp));
  }
  if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost) mail->PopMail(levelId);
}

void LevelSystem::Release() {
  WireMail(ListenerWiring(false));
  const ILevelCacheProxy* cache = GameServer::GetInstance().levelPersist.Get();
  // The controller is tested because Release may follow a LoadLevelMap that threw or never ran.
  if (cache && DataController && DataController->lc) {
    GameServer::GetInstance().levelPersist->Remove(DataController->lc->levelId, false);
  }
}

// The map lies at the world's origin, so a point of the level is a point of the world.
Vec3 LevelSystem::GetDropPosition() const {
  return GameServer::GetInstance().levelPersist->GetLevel(levelId)->config->drop.GetDropPosition();
}

void LevelSystem::OnCellUnlock(Cell cell) {
  // Many cells may have nothing authored on them; opening such a cell makes no record and tells no
  // listener.
  const SpriteData* authored = DataController->lc->sprite.GetSpriteData(cell);
  if (!authored) return;
  const Ptr<BaseSpriteData> record = DataController->GetSpriteDataFromConfig(*authored);
  // Listeners hear of the cell only when a sprite was really made, since its id is part of what
  // they are told.
  if (const Ptr<BaseSprite> sprite = spriteMgr->AddNewSprite(record, false))
    onLoadSpriteFromConfig(cell, sprite->SpriteID());
}

void LevelSystem::OnGetArticleMailContent(int, int) {}

void LevelSystem::OnHasReceivedSpriteMailContent(int, int64_t, int, int) {}

// Mailed goods come down in a bubble near the drop point, where the player sees it.
void LevelSystem::OnGetArticleMailContents(std::vector<int> articleIds, int wrapId) {
  std::vector<BubbleItem> items;
  // A repeated article id becomes a separate item: the ids 7, 7 give two items of count 1.
  for (int articleId : articleIds) items.push_back({.tableId = articleId, .count = 1});
  Notify(MSG_DROP_BUBBLE_ITEM, wrapId, items, BubbleLanding::Delivered(wrapId, GetDropPosition()));
}

void LevelSystem::OnGetDropMailContent(int dropId, int wrapId) {
  // The drop's id is passed on as it is; no contents are worked out here.
  Notify(MSG_DROP_BUBBLE, wrapId, dropId, BubbleLanding::Delivered(wrapId, GetDropPosition()));
}

void LevelSystem::OnHasReceivedSpriteDatasMailContent(std::vector<SpriteMailData> sprites, int wrapId) {
  std::vector<BubbleItem> items;
  for (const SpriteMailData& sprite : sprites) {
    // Here a stack stays one item: three of a sprite give a single item of count 3, with its type
    // kept.
    items.push_back({.tableId = sprite.spriteId, .count = sprite.count, .itemType = sprite.spriteType});
  }
  Notify(MSG_DROP_BUBBLE_ITEM, wrapId, items, BubbleLanding::Delivered(wrapId, GetDropPosition()));
}

}  // namespace fern
