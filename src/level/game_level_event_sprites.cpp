/*
 * Puts sprites on the open map and keeps the systems that depend on them in step while they live,
 * die and leave. Creation goes through spriteMgr; OnSpriteChange enrols a sprite's id with the
 * managers and takes it out again in two stages, Dying and Destroy. A dying immovable article can
 * also cure cells and open plot groups, looked up in the level config by its cell. The handlers
 * share spriteMgr, treasureMediator and the map's logic, and pass further work such as curing,
 * unlocking and spawning on as messages.
 */
#include "ai/combat/bullet_manager.h"
#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/monsters/monster_incident.h"
#include "ai/tree/sprite_bt_update_manager.h"
#include "config/base_config.h"
#include "config/levels/level_config.h"
#include "core/features/system_event.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "hud/messages.h"
#include "illustration/illustration_library.h"
#include "level/game_level_event.h"
#include "level/level_persistent_controller.h"
#include "level/level_system.h"
#include "level/messages.h"
#include "map/asset/level_event_data.h"
#include "map/healing/beleaguer_logic.h"
#include "map/inlays/embed_logic.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/plots/preview_logic.h"
#include "map/scene_manager.h"
#include "merge/drops/pending/drop_data_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_table_data.h"
#include "merge/pipeline/merge_system.h"
#include "persistence/player.h"
#include "specials/bubbles/bubble_article.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/extra_sp_logic.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/data/flotage_sprite_data.h"
#include "sprites/life/sprite_state_machine_manager.h"
#include "sprites/replace/sprite_replace.h"
#include "sprites/sprite_proxy.h"
#include "sprites/sprite_statistics_proxy.h"

namespace fern {

using namespace GameConstants;

void GameLevelEvent::OnSpriteCreate(Ptr<BaseSpriteData> data, Ptr<SpriteSequenceAniData> borningAniData) {
  const Ptr<BaseSprite> sprite = spriteMgr->AddNewSprite(data, false, borningAniData);
  const Ptr<FlotageSpriteData> flotage = data.As<FlotageSpriteData>();
  // Every sprite is added above; only the arrow is reserved for flotage that carries a drop. The
  // cast gives null for other records, which ends the handler here.
  if (!sprite || !flotage || flotage->DropType != MapEventDropType::Drop) return;
  const int arrowUpTo = BaseSetting(531, 0);  // the home level up to which an arrow points at it; 0: none
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // The limit is inclusive: with a setting of 5 the arrow shows at level 5 and no longer at level
  // 6.
  if (player && player->scoreSystem && arrowUpTo >= player->scoreSystem->HeroicInstanceLevel()) {
    Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, sprite->SpriteID(), true, -1.0f, -1.0f, -1.0f, std::string());
  }
}

void GameLevelEvent::OnSpriteCreateByMerge(Ptr<BaseSpriteData> data, int mergeID,
                                           Ptr<SpriteSequenceAniData> borningAniData) {
  Logger::Log("由于合成导致的精灵创建");
  // The merge learns of its result by sprite id, which exists only once the sprite has been added.
  // If adding fails, the merge gets no derivate.
  if (const Ptr<BaseSprite> sprite = spriteMgr->AddNewSprite(data, false, borningAniData)) {
    mergeSystem->AddDerivate(mergeID, sprite->SpriteID());
  }
}

// The occupancy, the per-frame managers and the counts follow the population. Articles are counted elsewhere.
void GameLevelEvent::OnSpriteChange(int id, SpriteOperator opera) {
  // The occupancy is told before the lookup, so it hears of the change even when the id no longer
  // leads to a sprite.
  treasureMediator->OnSpriteChange(id, opera);
  const Ptr<BaseSprite> sprite = spriteMgr->GetSprite(id);
  if (!sprite) return;
  const bool isArticle = sprite->IsType(GAMEOBJECT_SPRITE_ARTICLE);
  const GameServer& server = GameServer::GetInstance();
  switch (opera) {
    case SpriteOperator::Add:
      btUpdateManager->AddSprite(id, sprite.As<IBTNeedUpdate>());
      spriteStateMachineManager->AddSprite(id);
      // Articles are still enrolled with both managers above; only the count and the illustration
      // pass them by.
      if (!isArticle) {
        if (server.spriteStatisticsProxy) server.spriteStatisticsProxy->Add(sprite->TableID());
        if (server.player && server.player->illustration) {
          server.player->illustration->Controller.TryAddIllustration(sprite->TableID(), sprite->TransformPos());
        }
      }
      break;
    case SpriteOperator::Dying:
      // This has to happen while the sprite can still be found, since its cell decides what it
      // frees. For anything but a NormalArticle the cast gives null, and OnArticleDie does
      // nothing.
      OnArticleDie(sprite.As<NormalArticle>().Get());
      // The behaviour update ends at Dying, but the state machine stays until Destroy, so a dying
      // sprite still has one. Drop data held under the id goes now as well.
      btUpdateManager->RemoveSprite(id);
      if (server.spriteDeadDropProxy) server.spriteDeadDropProxy->RemoveData(id);
      if (server.dropDataProxy) server.dropDataProxy->Remove(id);
      break;
    case SpriteOperator::Destroy:
      spriteStateMachineManager->RemoveSprite(id);
      // The count falls only at Destroy, so a dying sprite is still counted. The article test must
      // match the one in Add, or the count would drift.
      if (!isArticle && server.spriteStatisticsProxy) server.spriteStatisticsProxy->Reduce(sprite->TableID());
      break;
    case SpriteOperator::Modify: break;
  }
}

void GameLevelEvent::OnArticleDie(NormalArticle* article) {
  // Movable articles, and those not standing on normal cells, free nothing when they die.
  if (article && !article->TableData().EnableMove && article->IsOnNormalCells()) OnImmovableArticleDie(*article);
}

// What the level says an immovable article frees when it goes: cells that heal, plots that open.
void GameLevelEvent::OnImmovableArticleDie(NormalArticle& article) {
  MapLogic& logic = *sceneMgr->map->logic;
  // This comes before the save is checked, so it runs even when there is no level data to read the
  // cures from.
  if (logic.beleaguerLogic) logic.beleaguerLogic->OnSpriteDead(article, *treasureMediator);
  LevelPersistentController* save = DataController();
  if (!save || !save->lc) return;
  // Both tables are keyed by the cell and not by the kind of article, so what is freed depends on
  // where the article stood.
  const Cell cell = article.Coordinate();
  if (const std::vector<Cell>* cured = save->lc->cell.cellCureCells.Find(cell)) {
    for (Cell target : *cured) Notify(MSG_CELL_DO_CURE, target);
  }
  if (const std::vector<int>* groups = save->lc->cell.cellCureGroup.Find(cell)) {
    for (int groupId : *groups) {
      // A group may have been opened already, and then no second message is sent. With groups 4
      // and 7 listed and 4 open, only 7 is announced.
      if (!save->IsUnlocked(groupId)) Notify(MSG_MAP_GROUP_UNLOCK, groupId);
    }
  }
}

void GameLevelEvent::OnSpriteDyingEvent(int spriteID) {
  const Ptr<BaseSprite> sprite = spriteMgr->GetSprite(spriteID);
  if (!sprite) return;
  // The saved entry goes as soon as the sprite is dying, while its record can still be reached
  // through the manager.
  if (LevelPersistentController* save = DataController()) save->RemoveSpriteData(sprite->Record());
  if (const Ptr<PreviewLogic>& preview = sceneMgr->map->logic->previewLogic)
    preview->OnArticleChange(sprite->TableID());
}

// Touches only the manager; the saved entry is dropped by OnSpriteDyingEvent.
void GameLevelEvent::OnSpriteRemoveEvent(int spriteID) { spriteMgr->RemoveSprite(spriteID, false); }

// The second argument is ignored: the preview and the system event learn which article changed,
// but not its new count.
void GameLevelEvent::OnStatistisChange(int articleTableId, int) {
  if (const Ptr<PreviewLogic>& preview = sceneMgr->map->logic->previewLogic) preview->OnArticleChange(articleTableId);
  Notify(MSG_SYSTEM_EVENT, SystemConditionType::OWN_COUNT, SMValue{.value1 = articleTableId});
}

void GameLevelEvent::OnSpriteReplace(int articleId, Cell toCoordinate) {
  // The id is looked up among the articles of the occupancy, so an id unknown there moves nothing.
  if (const Ptr<ArticleSprite> article = treasureMediator->GetArticle(articleId)) {
    spriteReplace->ReplaceToPosition(*article, toCoordinate);
  }
}

void GameLevelEvent::OnSpritePutDownCell(int articleId, Cell coordinate) {
  const Ptr<ArticleSprite> article = treasureMediator->GetArticle(articleId);
  const Ptr<EmbedLogic>& inlays = sceneMgr->map->logic->embedLogic;
  // The whole footprint at the new cell is passed, so a larger article counts for more than the
  // one coordinate.
  if (article && inlays) inlays->OnTryToUnlockEmbedArticle(RectInt::At(coordinate, article->size), article->TableID());
  // Bubbles float in front of the ground: one over the cells would hide what has just been put down there.
  if (!article) return;
  // Each bubble on the map is asked in turn, and MakeWayFor gets the same footprint as the inlays
  // did.
  for (const Ptr<BubbleArticle>& bubble :
       spriteMgr->GetSpritesWithType<BubbleArticle>(GameConstants::GAMEOBJECT_SPRITE_BUBBLE)) {
    bubble->MakeWayFor(RectInt::At(coordinate, article->size));
  }
}

void GameLevelEvent::OnAttackTarget(const BulletData& bulletData) {
  if (bulletManager) bulletManager->AddBullet(bulletData);
}

// A monster comes only while fewer of its kind than the event allows are on the map; otherwise it waits for the next
// spawn of the event's rhythm.
void GameLevelEvent::OnTriggerIncidentMonster(const MonsterIncident& incident) {
  int count = 0;
  for (const Ptr<CharacterSprite>& creature : spriteMgr->GetAllCharacter()) {
    // The comparison adds 1 for a match and 0 otherwise.
    count += creature->TableID() == incident.CreatureId();
  }
  // With a bound of 2, one such creature on the map lets another come and two do not. A bound of 0
  // stops every spawn here, whereas for flotage it means no limit.
  if (count >= incident.UpperBounds()) return;
  const Ptr<CharacterSpriteData> record = Make<CharacterSpriteData>();
  record->SetDataValue(incident.CreatureId(), incident.Position(), true);
  Notify(MSG_CREATE_SPRITE, record.Cast<BaseSpriteData>(), Ptr<SpriteSequenceAniData>());
}

// Collects the ids of the characters that the given sprite could merge with. The list is empty
// when the id is unknown or no partner qualifies.
std::vector<int> GameLevelEvent::OnEnableMergeSprite(int spriteId) {
  std::vector<int> result;
  const Ptr<BaseSprite> self = spriteMgr->GetSprite(spriteId);
  if (!self) return result;
  for (const Ptr<CharacterSprite>& other : spriteMgr->GetAllCharacter()) {
    // The sprite itself has the same table id, so it must be left out by its sprite id.
    if (other->SpriteID() == spriteId || other->TableID() != self->TableID()) continue;
    // CanBeToMerge is asked of the partners only; whether the given sprite is itself ready is not
    // tested here.
    if (other->IsType(GameConstants::GAMEOBJECT_SPRITE_BIOLOGY) && other->CanBeToMerge()) {
      result.push_back(other->SpriteID());
    }
  }
  return result;
}

void GameLevelEvent::OnCharacterSleepDone(int characterId, int, bool isSpendMoney) {
  // A character that has gone by the time its sleep ends is skipped.
  if (const Ptr<CharacterSprite> creature = spriteMgr->GetSprite<CharacterSprite>(characterId)) {
    ExtraSpLogic::OnSleepDone(*creature, isSpendMoney);
  }
}

}  // namespace fern
